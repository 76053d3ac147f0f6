/*
 * Finds a code by exact name in a hash map built from the entity table on the first call.
 */
#include "reference/AdifEntityNames.h"

#include <string>
#include <unordered_map>

namespace zelvora {

int AdifEntityCode(const std::string& upperText) {
    static const auto byName = [] {
        std::unordered_map<std::string_view, int> map;
        for (const AdifEntity& entity : AdifEntityTable()) {
            const auto [it, added] = map.emplace(entity.name, entity.code);
            // A current entity replaces a deleted one's code, and a deleted one never replaces
            // any.
            if (!added && !entity.deleted) it->second = entity.code;
        }
        return map;
    }();
    const auto it = byName.find(upperText);
    return it == byName.end() ? -1 : it->second;
}

}  // namespace zelvora
