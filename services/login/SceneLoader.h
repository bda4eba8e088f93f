#pragma once
// The login overlay of the start-up scene. It survives the change to the main
// scene, shows the loading bar and, once the play field stands, runs the
// login sequence. For now the overlay keeps the start-up flag and the bar and
// its login ends the start-up at once; the full overlay (version label, login
// panel, agreement, permissions) replaces StartLogin's body.
//
// `Initializing` is true from process start until the main scene's platforms
// stand; nothing saves the player record while it is set. Main thread only.

class SceneLoader {
 public:
  // True until the platform tower of the main scene is built.
  static inline bool Initializing = true;
  // True while the login sequence has not finished.
  static inline bool UserLogin = true;

  // Advances the loading bar by `increment`, animated over `duration` seconds.
  static void Slider(float increment, float duration);
  // Starts the login sequence; without the login services it finishes at once.
  static void StartLogin();
  // Back to the state of a fresh process (a new start, or a test).
  static void Reset();
};
