#pragma once
// A text asset of a bundle: the JSON of a content table or a scene-object
// template, or any other text file, kept as it was read. The resource
// station hands tables and templates their text through it.

#include <string>
#include <utility>

class TextAsset {
 public:
  TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

  const std::string& name() const { return name_; }
  const std::string& text() const { return text_; }

 private:
  std::string name_;
  std::string text_;
};
