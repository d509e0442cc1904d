// A test that hangs or crashes ends the test program at once, with what was on the screen.
#pragma once

void StartWatchdog();

/// The test is still getting somewhere. A long test without windows calls this now and then.
void ReportProgress();
