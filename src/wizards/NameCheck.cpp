#include "wizards/NameCheck.h"

#include "framework/Text.h"
#include "framework/WinApp.h"
#include "res/ids/Strings.h"

bool AcceptNameCharacters(std::string_view name)
{
    if (!Contains(name, "&"))
        return true;
    AfxMessageBox(IDS_CONTACT_NAME_AMPERSAND, MB_ICONERROR);
    return false;
}
