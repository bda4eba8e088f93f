#pragma once
// Registers the template fields of the daily reward and the two wheels.

void RegisterDailyComponents();
