#pragma once

#include "admin/SignatureCheck.h"
#include "framework/ListCtrl.h"
#include "framework/PropertyPage.h"
#include "support/StaticImageCtrl.h"
#include "support/StaticLink.h"

/// "Herstellerhinweis": who made the product, which of its modules are installed and whether they are
/// genuine, and the switch for the banking log.
class CAboutTVQORDlg : public CPropertyPage {
public:
    CAboutTVQORDlg();

private:
    enum class Signature { Check, Skip };

    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;
    void OnHelpTopic() override;

    void OnTraceSwitch();
    void OnShowLogFile();
    void OnSwitchAdministrator();

    void ShowMaker();
    void CustomizeText(UINT id, const std::string& text);
    void FillComponentList();
    /// A module that is not installed gets no row.
    void ListComponentByClsid(const char* name, REFCLSID classId, Signature signature);
    void ListComponentByFile(const char* name, const std::string& file, Signature signature);

    UniqueCertificate referenceCertificate_;
    CStaticImageCtrl logo_;
    CListCtrl components_;
    CStaticLink link_;
};
