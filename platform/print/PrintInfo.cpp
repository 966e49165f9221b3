/*
 * Gives each print job's state a print dialog of its own from construction.
 */
#include "platform/print/PrintInfo.h"

CPrintInfo::CPrintInfo() : m_pPD(std::make_unique<CPrintDialog>()) {}

CPrintInfo::~CPrintInfo() = default;
