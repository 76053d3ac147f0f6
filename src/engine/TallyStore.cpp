/*
 * Keeps, for each row, band and mode of countries and states, the list of contacts counted there.
 * A contact's text is stored once as a hint, and the lists hold only hint ids: the first few in
 * the slot, the next in chained blocks. Contacts passed to AddLate are kept once in late_ and
 * spread over their slots by an index built at the first read that needs it. Reading walks these
 * three places in that order through ForEachContact. Adding must not run beside reading, since it
 * can move the vectors being read.
 */
#include "engine/TallyStore.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "base/PaddedBytes.h"
#include "base/Strings.h"

namespace zelvora {

namespace {

constexpr int kSlotsPerRow = TallyBands * TallyModes;
// State slots follow all country slots in the same vectors.
constexpr std::uint32_t kStateBase = CountryRows * kSlotsPerRow;

}  // namespace

// The other vectors take their size from slots_, so the class must declare slots_ before them:
// members are initialised in order of declaration. Sources and first confirmations have two
// entries for each slot.
TallyStore::TallyStore(std::size_t textBytes)
    : slots_(static_cast<std::size_t>((CountryRows + StateRows) * kSlotsPerRow)),
      sources_(2 * slots_.size()),
      worked_(slots_.size()),
      firstConfirmations_(2 * slots_.size(), kNone),
      texts_(textBytes) {}

// Band -1 is allowed and takes the first place of a row, hence the + 1; CountrySlot and StateSlot
// do the same for row -1. Row 2, band 0, mode 1 of a country is 3 * kSlotsPerRow + TallyModes + 1.
TallyStore::SlotId TallyStore::Index(int physicalRow, int band, int mode) const {
    return static_cast<SlotId>(physicalRow * kSlotsPerRow + (band + 1) * TallyModes + mode);
}

TallyStore::SlotId TallyStore::CountrySlot(int row, int band, int mode) const {
    return Index(row + 1, band, mode);
}

TallyStore::SlotId TallyStore::StateSlot(int row, int band, int mode) const {
    return kStateBase + Index(row + 1, band, mode);
}

// A hint is a byte that says whether the entity came from the call sign, then each field (the
// call first) as its length (7 bits a byte, low bits first) and its bytes.
TallyStore::HintFields TallyStore::FieldsOf(HintId hint) const {
    const std::string_view text = texts_.View(hint);
    HintFields out;
    std::size_t at = 0;
    out.placedByCall = text[at++] != 0;
    for (std::string_view& value : out.values) {
        std::size_t length = 0;
        for (unsigned shift = 0;; shift += 7) {
            const auto byte = static_cast<unsigned char>(text[at++]);
            length |= static_cast<std::size_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0) break;
        }
        value = text.substr(at, length);
        at += length;
    }
    return out;
}

template <typename F>
void TallyStore::ForEachContact(SlotId id, F&& f) const {
    const Slot& slot = slots_[id];
    // Late contacts come after the slot's first confirmation and may repeat its calls.
    const bool late = Sources(id) != NoSource;
    std::unordered_set<std::string_view> seen;
    // `seen` holds views of these strings. A deque leaves its elements in place as it grows; a
    // vector would move them, and short strings keep their bytes inside the object.
    std::deque<std::string> mapped;  // calls with a slashed zero, as compared
    // f may answer false to end the walk.
    bool going = true;
    const auto visit = [&](HintId hint) {
        const HintFields fields = FieldsOf(hint);
        if (late) {
            std::string buffer;
            std::string_view call = ComparedCall(fields.values[0], buffer);
            // The view must be taken again from the stored string, because `buffer` ends with this
            // call.
            if (!buffer.empty()) call = mapped.emplace_back(std::move(buffer));
            // In a slot with a confirmation a repeated call is passed over wherever it stands, so
            // fewer contacts may be visited than count + LateCount.
            if (!seen.insert(call).second) return;
        }
        if constexpr (std::is_void_v<std::invoke_result_t<F&, const HintFields&>>)
            f(fields);
        else
            going = f(fields);
    };
    const std::uint32_t inlined = std::min<std::uint32_t>(slot.count, kInlineHints);
    for (std::uint32_t i = 0; i < inlined && going; ++i) visit(slot.first[i]);
    if (!going) return;
    std::uint32_t left = slot.count - inlined;
    // The last block may be partly filled; `left` and not the chain's end says where to stop.
    for (std::uint32_t b = slot.headBlock; left > 0 && going; b = blocks_[b].next) {
        const Block& block = blocks_[b];
        const std::uint32_t n = std::min<std::uint32_t>(left, block.hints.size());
        // A long list's hints lie far apart: asking for a block's worth at once lets the
        // memory fetch them side by side rather than one after another.
        for (std::uint32_t i = 0; i < n; ++i) texts_.Prefetch(block.hints[i]);
        if (left > n) __builtin_prefetch(&blocks_[block.next]);
        for (std::uint32_t i = 0; i < n && going; ++i) visit(block.hints[i]);
        left -= n;
    }
    if (!going || LateCount(id) == 0) return;
    const LateIndex& index = IndexedLate();
    // The index keeps one start more than there are slots, so id + 1 is valid for the last slot
    // too.
    for (std::uint32_t i = index.start[id]; i < index.start[id + 1] && going; ++i) {
        if (i + 16 < index.start[id + 1]) texts_.Prefetch(index.hints[i + 16]);
        visit(index.hints[i]);
    }
}

// Slots without a confirmation answer 0 even when the index holds late contacts for them. Repeated
// calls are included, so this is an upper bound, good for sizing.
std::size_t TallyStore::LateCount(SlotId id) const {
    if (Sources(id) == NoSource || late_.empty()) return 0;
    const LateIndex& index = IndexedLate();
    return index.start[id + 1] - index.start[id];
}

// Const readers may come here from several threads, hence the lock. The reference is used after
// the lock is gone: another AddLate followed by a read would replace the vectors under a reader
// still walking them.
const TallyStore::LateIndex& TallyStore::IndexedLate() const {
    const std::lock_guard<std::mutex> lock(*lateMutex_);
    if (lateIndex_.contacts == late_.size()) return lateIndex_;
    // Counting, then placing: the late contacts of each slot stand together, in the order
    // they were counted.
    const auto slotsOf = [this](const Late& late, SlotId(&slots)[8]) {
        // A contact counts in its own band and mode and in band 0 and mode 0, for its country and,
        // if it has one, its state: eight slots at most. When its band or mode is already 0 some
        // coincide, and without the search it would be listed there twice. Band 3, mode 0 with a
        // state gives four.
        int n = 0;
        const auto add = [&](SlotId slot) {
            if (std::find(slots, slots + n, slot) == slots + n) slots[n++] = slot;
        };
        for (const int b : {0, static_cast<int>(late.band)})
            for (const int m : {0, static_cast<int>(late.mode)}) {
                add(CountrySlot(late.country, b, m));
                if (late.state >= 0) add(StateSlot(late.state, b, m));
            }
        return n;
    };
    // Counts are kept one place up, so that the running sum turns them into starts: counts 2, 0, 3
    // become 0, 2, 2, 5.
    std::vector<std::uint32_t> start(slots_.size() + 1, 0);
    SlotId slots[8];
    for (std::size_t i = 0; i < late_.size(); ++i) {
        const int n = slotsOf(late_[i], slots);
        for (int k = 0; k < n; ++k) ++start[slots[k] + 1];
    }
    for (std::size_t s = 1; s < start.size(); ++s) start[s] += start[s - 1];
    std::vector<HintId> hints(start.back());
    // A moving copy of the starts, one write position per slot; `start` itself must stay as it is
    // for the readers.
    std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
    for (std::size_t i = 0; i < late_.size(); ++i) {
        const int n = slotsOf(late_[i], slots);
        for (int k = 0; k < n; ++k) hints[next[slots[k]]++] = late_[i].hint;
    }
    // The number of contacts indexed is what tells the next call whether the index is still
    // current.
    lateIndex_ = {late_.size(), std::move(start), std::move(hints)};
    return lateIndex_;
}

namespace {

// Appends short texts to a string sized ahead, each in 16-byte steps rather than by a library
// call: a list of a million calls is made of two million pieces of a few bytes.
class PaddedAppender {
  public:
    PaddedAppender(std::string& out, std::size_t expected) : out_(out) {
        out_.resize(expected + kSearchSlack);
    }
    // Cuts off the unused room. Read closes the block holding its appenders before it returns, so
    // the caller gets the texts at their true length.
    ~PaddedAppender() { out_.resize(used_); }
    PaddedAppender(const PaddedAppender&) = delete;
    PaddedAppender& operator=(const PaddedAppender&) = delete;

    // `text` must have kSearchSlack readable bytes after it.
    void Add(std::string_view text) {
        Reserve(text.size());
        CopyPadded(out_.data() + used_, text.data(), text.size());
        used_ += text.size();
    }
    // For texts with no known readable bytes behind them, such as a name or the mark.
    void AddExact(std::string_view text) {
        Reserve(text.size());
        std::memcpy(out_.data() + used_, text.data(), text.size());
        used_ += text.size();
    }

  private:
    // The slack is kept free behind the text because CopyPadded may write past its end. Doubling
    // keeps the number of copies small when the estimate was too low.
    void Reserve(std::size_t n) {
        if (used_ + n + kSearchSlack > out_.size()) out_.resize(2 * out_.size() + n + kSearchSlack);
    }

    std::string& out_;
    std::size_t used_ = 0;
};

}  // namespace

// Builds callList as "(" and the calls joined by ", ", and details as the name, ":" and a TAB,
// then for each contact "call, band, mode, date, time", with a TAB between contacts. A slot
// without contacts gets its two flags and empty texts.
SlotText TallyStore::Read(SlotId id) const {
    const Slot& slot = slots_[id];
    SlotText out;
    out.confirmed = Sources(id) != NoSource;
    out.worked = Worked(id);
    const std::size_t count = slot.count + LateCount(id);
    if (count == 0) return out;

    const std::string& name = names_[slot.name];
    {
        // Each hint is read once; a list of a million calls then grows a few times at most.
        PaddedAppender calls(out.callList, std::size_t{8} * count);
        PaddedAppender details(out.details, name.size() + std::size_t{40} * count);
        // The spaces after the separators are never part of the text: Add reads in 16-byte steps
        // and needs readable bytes behind each piece.
        static constexpr char kSeparators[] =
            ":\t, \t"
            "               ";
        const std::string_view colonTab(kSeparators, 2);
        const std::string_view comma(kSeparators + 2, 2);
        const std::string_view tab(kSeparators + 4, 1);
        const std::string_view open("(               ", 1);
        calls.Add(open);
        details.AddExact(name);
        details.Add(colonTab);
        bool first = true;
        ForEachContact(id, [&](const HintFields& fields) {
            if (!first) {
                calls.Add(comma);
                details.Add(tab);
            }
            first = false;
            calls.Add(fields.values[0]);
            details.Add(fields.values[0]);
            for (std::size_t i = 1; i < fields.values.size(); ++i) {
                details.Add(comma);
                details.Add(fields.values[i]);
            }
            if (fields.placedByCall) details.AddExact(PlacedByCallMark);
        });
    }
    return out;
}

namespace {

Contact ContactOfFields(const std::array<std::string_view, 5>& values, bool placedByCall) {
    return {std::string(values[0]), std::string(values[1]), std::string(values[2]),
            std::string(values[3]), std::string(values[4]), placedByCall};
}

}  // namespace

// Copies the fields into strings, so the contact does not depend on the store's memory.
Contact TallyStore::ContactOf(HintId hint) const {
    const HintFields fields = FieldsOf(hint);
    return ContactOfFields(fields.values, fields.placedByCall);
}

std::vector<Contact> TallyStore::Contacts(SlotId id) const {
    std::vector<Contact> out;
    out.reserve(slots_[id].count + LateCount(id));
    ForEachContact(id, [&](const HintFields& fields) {
        out.push_back(ContactOfFields(fields.values, fields.placedByCall));
    });
    return out;
}

// Looks only at the slot's own list, which StartList begins anew; late contacts are not
// considered.
std::optional<Contact> TallyStore::FirstContact(SlotId id) const {
    if (slots_[id].count == 0) return std::nullopt;
    return ContactOf(slots_[id].first[0]);
}

std::optional<Contact> TallyStore::FirstConfirmation(SlotId id, ConfirmationSource source) const {
    // Slot 5 has its entries at 10 and, for cards, 11.
    const HintId hint = firstConfirmations_[2 * id + (source == CardSource ? 1 : 0)];
    if (hint == kNone) return std::nullopt;
    return ContactOf(hint);
}

std::vector<std::string> TallyStore::Calls(SlotId id) const {
    std::vector<std::string> out;
    out.reserve(slots_[id].count);
    ForEachContact(id, [&](const HintFields& fields) { out.emplace_back(fields.values[0]); });
    return out;
}

std::vector<std::string> TallyStore::CallsWhere(
    SlotId id, std::size_t limit, const std::function<bool(std::string_view)>& keepDate) const {
    std::vector<std::string> out;
    // The walk tests the limit only after adding, so 0 has to be caught before it.
    if (limit == 0) return out;
    ForEachContact(id, [&](const HintFields& fields) {
        if (keepDate(fields.values[3])) out.emplace_back(fields.values[0]);
        return out.size() < limit;
    });
    return out;
}

TallyStore::CallId TallyStore::InternCall(std::string_view call) {
    const auto textOf = [this](CallId id) { return texts_.View(calls_[id].text); };
    // After FinishAdding the lookup is gone but calls_ remains, so adding can resume: the lookup
    // is rebuilt and known calls keep their ids.
    if (callIndex_.Released()) callIndex_.Rebuild(calls_.size(), textOf);
    return callIndex_.FindOrAdd(call, textOf, [&] {
        // Ids are positions in calls_, which Rebuild and textOf rely on.
        const auto id = static_cast<CallId>(calls_.size());
        calls_.push_back(Call{texts_.Add(call), Listing{}});
        return id;
    });
}

void TallyStore::PrefetchCall(std::string_view call) const {
    callIndex_.Prefetch(call);
}

void TallyStore::FinishAdding() {
    callIndex_.Release();
}

TallyStore::HintId TallyStore::AddHint(std::string_view call, std::string_view band,
                                       std::string_view mode, std::string_view date,
                                       std::string_view time, bool placedByCall) {
    const std::string_view values[] = {call, band, mode, date, time};
    // Must come to exactly what the writing below uses, as Allocate is asked for no more. One byte
    // for the flag, one for each length, and one more for each further 7 bits: fields of 5, 3, 2,
    // 10 and 5 bytes take 1 + 25 + 5 = 31.
    std::size_t length = 1;
    for (const std::string_view v : values) {
        length += v.size() + 1;
        for (std::size_t n = v.size() >> 7; n != 0; n >>= 7) ++length;
    }
    HintId hint;
    char* at = texts_.Allocate(length, hint);
    *at++ = placedByCall ? 1 : 0;
    for (const std::string_view v : values) {
        std::size_t n = v.size();
        while (n >= 0x80) {
            *at++ = static_cast<char>((n & 0x7F) | 0x80);
            n >>= 7;
        }
        *at++ = static_cast<char>(n);
        // An empty view may hold a null pointer, which memcpy must not get even for no bytes.
        if (!v.empty()) std::memcpy(at, v.data(), v.size());
        at += v.size();
    }
    return hint;
}

// Each call has a chain of listings, one per row, with a bit for every band and mode of that row
// in 16-bit words: place 21 is bit 5 of word 1.
bool TallyStore::IsListed(SlotId slot, CallId call) const {
    const auto row = static_cast<std::uint16_t>(slot / kSlotsPerRow);
    const unsigned bit = slot % kSlotsPerRow;
    const Listing* l = &calls_[call].listed;
    for (;;) {
        if (l->row == row) return ((l->bits[bit >> 4] >> (bit & 15)) & 1) != 0;
        if (l->next == kNone) return false;
        l = &moreListings_[l->next];
    }
}

void TallyStore::MarkListed(SlotId slot, CallId call) {
    const auto row = static_cast<std::uint16_t>(slot / kSlotsPerRow);
    const unsigned bit = slot % kSlotsPerRow;
    Listing& first = calls_[call].listed;
    Listing* l = &first;
    if (first.row != row) {
        // 0xFFFF marks a listing not yet used. The first row goes into the call itself, so a call
        // listed in one row needs nothing from moreListings_.
        if (first.row == 0xFFFF) {
            first.row = row;
        } else {
            std::uint32_t at = first.next;
            while (at != kNone && moreListings_[at].row != row) at = moreListings_[at].next;
            if (at == kNone) {
                Listing added;
                added.row = row;
                added.next = first.next;
                at = static_cast<std::uint32_t>(moreListings_.size());
                moreListings_.push_back(added);
                first.next = at;
            }
            // Taken only after the push_back above, which may move the vector.
            l = &moreListings_[at];
        }
    }
    std::uint16_t& bits = l->bits[bit >> 4];
    bits = static_cast<std::uint16_t>(bits | (1U << (bit & 15)));
}

// Ids are positions in names_ held in 16 bits, so there is room for 65,536 different names. A name
// equal to the last one skips the map.
std::uint16_t TallyStore::NameId(std::string_view name) {
    if (!names_.empty() && names_[lastName_] == name) return lastName_;
    auto it = nameIds_.find(name);
    if (it == nameIds_.end()) {
        names_.emplace_back(name);
        it = nameIds_.emplace(names_.back(), static_cast<std::uint16_t>(names_.size() - 1)).first;
    }
    lastName_ = it->second;
    return lastName_;
}

// Begins the list again with this one hint. Earlier entries are dropped by the count and the
// unlinked chain; their blocks stay in blocks_ and are not used again.
void TallyStore::StartList(SlotId slot, HintId hint, CallId call, std::string_view name) {
    Slot& s = slots_[slot];
    if (s.count == 0 || names_[s.name] != name) s.name = NameId(name);
    s.count = 1;
    s.first[0] = hint;
    s.headBlock = s.tailBlock = kNone;
    MarkListed(slot, call);
}

// Does not set the name, so the slot must have got one from StartList or NameSlot before it is
// read.
void TallyStore::AppendToList(SlotId slot, HintId hint, CallId call) {
    Append(slots_[slot], hint);
    MarkListed(slot, call);
}

// Read needs the name even when a slot's contacts are all late and no list was started.
void TallyStore::NameSlot(SlotId slot, std::string_view name) {
    slots_[slot].name = NameId(name);
}

// The narrow types bound the arguments: a state row or band must fit 8 bits, a country row 16. A
// negative state row means no state.
void TallyStore::AddLate(HintId hint, int countryRow, int stateRow, int band, int mode) {
    late_.push_back({hint, static_cast<std::int16_t>(countryRow),
                     static_cast<std::int8_t>(stateRow), static_cast<std::int8_t>(band),
                     static_cast<std::uint8_t>(mode)});
}

void TallyStore::Append(Slot& s, HintId hint) {
    if (s.count < kInlineHints) {
        s.first[s.count] = hint;
    } else {
        // Blocks hold 15 hints, the size ForEachContact takes from the array. The first hint
        // beyond the inline ones gets 0 and opens a block, the fifteenth gets 14, and the next
        // opens another.
        const std::uint32_t at = (s.count - kInlineHints) % 15;
        if (at == 0) {
            // Blocks are linked by number, not by pointer, because push_back may move them all.
            const auto b = static_cast<std::uint32_t>(blocks_.size());
            blocks_.push_back(Block{{}, kNone});
            if (s.tailBlock == kNone)
                s.headBlock = b;
            else
                blocks_[s.tailBlock].next = b;
            s.tailBlock = b;
        }
        blocks_[s.tailBlock].hints[at] = hint;
    }
    ++s.count;
}

}  // namespace zelvora
