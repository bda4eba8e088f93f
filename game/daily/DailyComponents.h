#pragma once
// Registers the template fields of the daily parts that are not popups: the
// calendar cell and the wheels' cat tail (the popups register their own).

void RegisterDailyComponents();
