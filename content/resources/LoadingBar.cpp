/*
 * Adds to the sum first, so listeners already read the new total.
 */
#include "content/resources/LoadingBar.h"

void LoadingBar::Slider(float increment, float duration) {
  progress += increment;
  moved.Invoke(increment, duration);
}
