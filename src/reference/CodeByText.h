// Short texts, each with a code, laid out flat: all texts in one string and an open-addressed
// array of their places, so that a file of thirty thousand prefixes loads without an
// allocation per prefix.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/TextIndex.h"

namespace zelvora {

class CodeByText {
  public:
    void Clear();
    bool Empty() const { return entries_.empty(); }
    // A text given twice keeps its first code.
    void Add(std::string_view text, int code);
    // The text's code, or -1.
    int Find(std::string_view text) const;

  private:
    struct Entry {
        std::uint32_t offset;
        std::uint32_t length;
        int code;
    };

    std::string_view TextOf(std::uint32_t id) const {
        const Entry& e = entries_[id];
        return {texts_.data() + e.offset, e.length};
    }

    std::string texts_;
    std::vector<Entry> entries_;
    TextIndex index_;
};

}  // namespace zelvora
