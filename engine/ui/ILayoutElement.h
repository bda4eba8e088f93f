#pragma once
// What a component tells layout groups and size fitters about the size its
// object wants, in canvas units. A negative value says "no opinion"; the
// provider with the highest priority that has an opinion is heard.

namespace engine::UI {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

}  // namespace engine::UI
