#pragma once
// A text that is built only when asked for: a fixed text, or a callable that builds it
// (a description with a measured value in it). Code that needs a member's description
// only for a failure message takes one of these, so a call that succeeds builds nothing.
// Holds references only: the text or the callable must outlive it (pass it down a call).

#include <string>
#include <string_view>
#include <type_traits>

class tLazyText {
 public:
  tLazyText(const char* text) : fixed_(text) {}
  tLazyText(std::string_view text) : fixed_(text) {}
  tLazyText(const std::string& text) : fixed_(text) {}
  template <class Build>
    requires(std::is_invocable_r_v<std::string, const Build&> && !std::is_convertible_v<const Build&, std::string_view>)
  tLazyText(const Build& build)
      : build_([](const void* context) { return (*static_cast<const Build*>(context))(); }), context_(&build) {}

  std::string Text() const { return build_ ? build_(context_) : std::string(fixed_); }

 private:
  std::string_view fixed_;
  std::string (*build_)(const void*) = nullptr;
  const void* context_ = nullptr;
};
