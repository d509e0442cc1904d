#pragma once

#include "admin/AboutTVQORDlg.h"
#include "admin/HBCIContactsDlg.h"
#include "framework/PropertySheet.h"

/// "Administrator für Homebanking Kontakte": the applet's own top-level window. Its pages write every
/// change at once, so OK and Cancel both just close it.
class CHBCIAdminDlg : public CPropertySheet {
public:
    /// The result when the user asks for the product family's other administrator.
    static constexpr int kSwitchAdministrator = IDRETRY;

    explicit CHBCIAdminDlg(HWND parent);

private:
    [[nodiscard]] const MessageMap& GetMessageMap() const override;
    void OnInitDialog() override;
    void OnHelpTopic() override;

    LRESULT OnKickIdle();
    void PaintCopyright();

    CHBCIContactsDlg contactsPage_;
    CAboutTVQORDlg aboutPage_;
};
