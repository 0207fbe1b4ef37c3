// Hints stay ten seconds on every control of the program, whichever window made it and when.
#pragma once

class QWidget;

namespace plio {

constexpr int DureeBulles = 10000; // milliseconds

// Installed once on the application: any control about to show its hint gets that duration.
void InstalleDureeBulles();

} // namespace plio
