// "PIN-Eingabe" and "TAN-Eingabe". The ids lie apart from the applet's, because tests link both.
#pragma once

#define IDD_SECRET_PROMPT  9000
#define IDC_SECRET         9001
#define IDC_SECRET_LABEL   9002
#define IDC_SECRET_REQUEST 9003
