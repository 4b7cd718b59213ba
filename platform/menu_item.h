#pragma once
// A menu item as model code sees it: a caption (with "&" before the mnemonic letter),
// a check mark, visibility and whether it can be chosen. The program gives Qt actions (platform/qt/action_menu_item.h);
// tests give RecordingMenuItem.

#include <string>

namespace platform {

class MenuItem {
public:
  virtual ~MenuItem() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetChecked(bool checked) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual std::string Caption() const = 0;
  virtual bool Checked() const = 0;
  virtual bool Visible() const = 0;
  virtual bool Enabled() const = 0;
};

// Keeps what it is given, for tests.
class RecordingMenuItem : public MenuItem {
public:
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  void SetChecked(bool checked) override { checked_ = checked; }
  void SetVisible(bool visible) override { visible_ = visible; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  std::string Caption() const override { return caption_; }
  bool Checked() const override { return checked_; }
  bool Visible() const override { return visible_; }
  bool Enabled() const override { return enabled_; }

private:
  std::string caption_;
  bool checked_ = false;
  bool visible_ = true;
  bool enabled_ = true;
};

}  // namespace platform
