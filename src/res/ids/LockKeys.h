// The controls of the wizard that locks the user's keys.
#pragma once

#define IDC_LOCK_CONFIRM    1085
#define IDC_LOCK_MEDIUM_YES 1047
#define IDC_LOCK_MEDIUM_NO  1048
