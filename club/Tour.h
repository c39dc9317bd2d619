#pragma once
// Whether a tour is running. The client's enablers read it: during a tour the games are started
// only by the tour's own commands.

extern bool TourActive;
