// The application's settings: the registry key and profile become the
// organisation and application of QSettings, in the desktop's configuration
// folder, where the recent-file list is kept too.
#include <QSettings>
#include <memory>
#include <string>

#include "platform/framework/App.h"
#include "platform/framework/RecentFileList.h"
#include "platform/seams/CallTrace.h"

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    // The null test is needed because adding a null pointer to a std::string is undefined.
    platform::seams::TraceCall(std::string("SetRegistryKey ") + (lpszRegistryKey ? lpszRegistryKey : ""));
    m_strRegistryKey = lpszRegistryKey;
    m_pszRegistryKey = m_strRegistryKey;
    // This copies the pointer as it stands now. If the name is resolved only later, the profile
    // name stays null and OpenSettings falls back to its default.
    m_pszProfileName = m_pszAppName;
}

namespace {

// The settings of the registry key and profile: the desktop's configuration
// folder, organisation and application named after them.
std::unique_ptr<QSettings> OpenSettings(LPCTSTR registryKey, LPCTSTR profileName)
{
    const QString organisation = QString::fromUtf8(registryKey && *registryKey ? registryKey : "Quelmar");
    const QString application = QString::fromUtf8(profileName && *profileName ? profileName : "Quelmar");
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, organisation, application);
}

}  // namespace

// Reads under the key and profile set at this moment, so SetRegistryKey must come first. Until
// this runs m_recentFiles is null and the recent-file functions do nothing.
void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    platform::seams::TraceCall("LoadStdProfileSettings " + std::to_string(nMaxMRU));
    m_recentFiles = std::make_unique<platform::RecentFileList>(nMaxMRU);
    auto settings = OpenSettings(m_pszRegistryKey, m_pszProfileName);
    m_recentFiles->Load(*settings);
}

void CWinApp::SaveStdProfileSettings()
{
    // ExitInstance calls this even when no list was ever loaded.
    if (!m_recentFiles)
        return;
    auto settings = OpenSettings(m_pszRegistryKey, m_pszProfileName);
    m_recentFiles->Save(*settings);
    settings->sync();
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    auto settings = OpenSettings(m_pszRegistryKey, m_pszProfileName);
    const QString key = QString::fromUtf8(lpszSection) + QLatin1Char('/') + QString::fromUtf8(lpszEntry);
    const QVariant value = settings->value(key);
    // A missing entry gives an invalid value, and an unquoted a,b in the INI file reads as a
    // string list; both return the default.
    if (value.typeId() != QMetaType::QString)
        return CString(lpszDefault);
    return CString(value.toString().toStdString());
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    auto settings = OpenSettings(m_pszRegistryKey, m_pszProfileName);
    const QString key = QString::fromUtf8(lpszSection) + QLatin1Char('/') + QString::fromUtf8(lpszEntry);
    // A null value deletes the entry, while an empty string is stored as an empty value. Section
    // View with entry Zoom makes the key View/Zoom.
    if (lpszValue)
        settings->setValue(key, QString::fromUtf8(lpszValue));
    else
        settings->remove(key);
    // Writing is deferred until sync, so the status is read only after it; otherwise a failed
    // write would go unreported.
    settings->sync();
    return settings->status() == QSettings::NoError;
}
