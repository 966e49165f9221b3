// The framework's exceptions travel as heap pointers (throw new CFileException),
// and whoever catches one calls Delete on it.
#pragma once

#include "platform/core/Object.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    // Shows the failure to the user in a message box; returns its answer.
    // The box is the dialogs' (registered when the program starts); without
    // them the text goes to the error stream and the answer is 0.
    virtual int ReportError(UINT nType = 0x30 /* MB_ICONEXCLAMATION */, UINT nMessageID = 0);
    void Delete() { delete this; }
};
