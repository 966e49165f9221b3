// The framework's string: UTF-8 text with value semantics.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Types.h"

// Wraps a std::string so that framework code can pass text either as an object or as a plain C
// pointer. Each operation that takes a pointer treats null as empty text, so callers need not test
// first. Copies are independent, and the object frees its own text.
class CString {
public:
    CString() = default;
    CString(LPCTSTR psz) : m_text(psz ? psz : "") {}
    CString(std::string text) : m_text(std::move(text)) {}
    CString(std::string_view text) : m_text(text) {}

    // Counts bytes, not letters: "é" in UTF-8 has length 2.
    int GetLength() const { return static_cast<int>(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    // The pointer stays good only until the string is changed or destroyed, so do not keep one
    // taken from a temporary. A reader of it stops at the first NUL, even where GetLength counts
    // further.
    operator LPCTSTR() const { return m_text.c_str(); }
    const std::string& Str() const { return m_text; }

    CString& operator=(LPCTSTR psz)
    {
        m_text = psz ? psz : "";
        return *this;
    }
    CString& operator+=(const CString& s)
    {
        m_text += s.m_text;
        return *this;
    }
    CString& operator+=(LPCTSTR psz)
    {
        if (psz)
            m_text += psz;
        return *this;
    }
    // Appends one byte; a letter outside ASCII takes several and must be added as a string.
    CString& operator+=(char c)
    {
        m_text += c;
        return *this;
    }
    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_text + b.m_text); }
    friend CString operator+(const CString& a, LPCTSTR b) { return CString(a.m_text + (b ? b : "")); }
    friend CString operator+(LPCTSTR a, const CString& b)
    {
        return CString((a ? std::string(a) : std::string()) + b.m_text);
    }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    // Takes the pointer as it is, so that comparing with a literal compares the text. Without this
    // overload the conversion to LPCTSTR would make a comparison of addresses possible.
    friend bool operator==(const CString& a, LPCTSTR b) { return a.m_text == (b ? b : ""); }

    // Loads string resource nID; FALSE (and the string unchanged) when it is missing.
    BOOL LoadString(UINT nID);

private:
    std::string m_text;
};
