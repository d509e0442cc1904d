// What the online window costs while it only waits for the user to read its lines and press
// "&Schließen".
#pragma once

/// In per cent of one core, over that many seconds. The window has run a dialog with a practice bank
/// before, and is closed afterwards.
[[nodiscard]] double OnlineWindowIdleLoad(double seconds);
