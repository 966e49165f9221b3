/* Identifiers of Quelmar's own resources. The framework's standard command,
 * string and window ids come from the platform's list; both the resource
 * script and the code include this file, so it holds plain #defines only. */
#ifndef QUELMAR_RES_RESOURCE_H
#define QUELMAR_RES_RESOURCE_H

#include "platform/core/CommandIds.h"

#define IDD_ABOUTBOX            100
#define IDR_MAINFRAME           128
#define IDR_QUELMATYPE          129
#define VS_VERSION_INFO         1

/* The recent-file commands between the first and the sixteenth. */
#ifndef ID_FILE_MRU_FILE2
#define ID_FILE_MRU_FILE2       0xE111
#define ID_FILE_MRU_FILE3       0xE112
#define ID_FILE_MRU_FILE4       0xE113
#define ID_FILE_MRU_FILE5       0xE114
#define ID_FILE_MRU_FILE6       0xE115
#define ID_FILE_MRU_FILE7       0xE116
#define ID_FILE_MRU_FILE8       0xE117
#define ID_FILE_MRU_FILE9       0xE118
#define ID_FILE_MRU_FILE10      0xE119
#define ID_FILE_MRU_FILE11      0xE11A
#define ID_FILE_MRU_FILE12      0xE11B
#define ID_FILE_MRU_FILE13      0xE11C
#define ID_FILE_MRU_FILE14      0xE11D
#define ID_FILE_MRU_FILE15      0xE11E
#endif

#endif
