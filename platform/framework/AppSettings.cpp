// The application's settings: the registry key and profile become the
// organisation and application of the settings file, in the desktop's
// configuration folder, where the recent-file list is kept too.
#include <QSettings>
#include <memory>
#include <string>

#include "platform/framework/App.h"
#include "platform/framework/RecentFileList.h"
#include "platform/framework/SettingsFile.h"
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

// The settings file of the registry key and profile: the desktop's
// configuration folder, organisation and application named after them.
platform::SettingsFile SettingsOf(LPCTSTR registryKey, LPCTSTR profileName)
{
    return platform::SettingsFile(QString::fromUtf8(registryKey && *registryKey ? registryKey : "Quelmar"),
                                  QString::fromUtf8(profileName && *profileName ? profileName : "Quelmar"));
}

QString KeyOf(LPCTSTR section, LPCTSTR entry)
{
    return QString::fromUtf8(section) + QLatin1Char('/') + QString::fromUtf8(entry);
}

}  // namespace

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    platform::seams::TraceCall("LoadStdProfileSettings " + std::to_string(nMaxMRU));
    m_recentFiles = std::make_unique<platform::RecentFileList>(nMaxMRU);
    if (auto settings = SettingsOf(m_pszRegistryKey, m_pszProfileName).Open())
        m_recentFiles->Load(*settings);
}

// Only this copy's own changes are written, into what the file holds by
// then: a copy that has changed nothing leaves the list as others made it.
void CWinApp::SaveStdProfileSettings()
{
    if (!m_recentFiles || !m_recentFiles->HasUnsavedChanges())
        return;
    if (SettingsOf(m_pszRegistryKey, m_pszProfileName).Update([this](QSettings& settings) {
            m_recentFiles->Save(settings);
        }))
        m_recentFiles->Saved();
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    auto settings = SettingsOf(m_pszRegistryKey, m_pszProfileName).Open();
    const QVariant value = settings ? settings->value(KeyOf(lpszSection, lpszEntry)) : QVariant();
    if (value.typeId() != QMetaType::QString)
        return CString(lpszDefault);
    return CString(value.toString().toStdString());
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    const QString key = KeyOf(lpszSection, lpszEntry);
    return SettingsOf(m_pszRegistryKey, m_pszProfileName).Update([&](QSettings& settings) {
        if (lpszValue)
            settings.setValue(key, QString::fromUtf8(lpszValue));
        else
            settings.remove(key);
    });
}
