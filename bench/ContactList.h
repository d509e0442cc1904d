// How the contacts page's list grows with the number of contacts: filling it when the administration
// sheet opens, and sorting it when a column heading is clicked.
#pragma once

struct ListTimes {
    /// Milliseconds: opening the sheet, less what it takes with no contact at all.
    double fill;
    /// Milliseconds for one sort by another column.
    double sort;
};

/// In a sandbox of its own, with that many contacts. Medians of `runs` openings.
[[nodiscard]] ListTimes TimeContactList(int contacts, int runs);
