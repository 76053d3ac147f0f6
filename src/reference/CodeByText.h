// Short texts, each with a code, laid out flat: all texts in one string and an open-addressed
// array of their places, so that a file of thirty thousand prefixes loads without an
// allocation per prefix.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

    std::string_view TextOf(const Entry& e) const { return {texts_.data() + e.offset, e.length}; }
    // Where the text is, or the empty place where it would go.
    std::size_t PlaceOf(std::string_view text) const;
    void Grow();

    std::string texts_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> places_;  // entry index + 1; 0 is an empty place
};

}  // namespace zelvora
