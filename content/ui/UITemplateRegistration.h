#pragma once
// Makes the popup station and the interface hub buildable from templates,
// so the popup canvas and the main screen can carry them with their curves
// and references set in content. Call once at start-up, before reading
// templates that use them; calling again is harmless.

class UITemplateRegistration {
 public:
  static void Register();
};
