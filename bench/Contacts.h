// Contacts for the measurements, made at the practice banks without a window.
#pragma once

/// PIN/TAN contacts, as many as asked for, alternately at the two PIN/TAN banks. Each is named "Kontakt"
/// and its number, and its user id sorts in another order than its name. None asks for a synchronisation,
/// so the contacts page has nothing to say when it opens.
void AddContacts(int count);
