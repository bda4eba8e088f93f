#pragma once
// Makes the gift slot machine buildable from its template and lets opened
// rare and gift boxes show it.

void RegisterGiftComponents();
