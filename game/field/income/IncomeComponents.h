#pragma once
// Makes the income feedback (floating numbers, balloon cat, flying gem,
// particle utilities) and the offline and quit popups buildable from
// templates. Call once at start-up, before reading templates that use them;
// calling again is harmless.

void RegisterIncomeComponents();
