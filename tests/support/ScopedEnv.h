// An environment variable set, or unset, for the life of the object.
#pragma once

#include <optional>
#include <string>

namespace zelvora::test {

class ScopedEnv {
  public:
    // With no value the variable is unset; the old state comes back at the end.
    ScopedEnv(std::string name, const std::optional<std::string>& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::string name_;
    std::optional<std::string> previous_;
};

}  // namespace zelvora::test
