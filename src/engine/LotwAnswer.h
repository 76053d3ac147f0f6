// What Logbook of the World answered to a report request: its ADIF report, whole only when
// "<APP_LoTW_EOF>" arrived, or one of the pages it serves in a report's place.
#pragma once

#include <string>
#include <string_view>

namespace zelvora {

class LotwAnswerCheck {
  public:
    // Sees the body in pieces, as it arrives.
    void Feed(std::string_view piece);
    // Why the body is no whole report, as the user is told it; empty for a whole report.
    std::string Failure() const;

  private:
    std::string tail_;  // the end of the last piece, lower case, for marks split between two
    bool adif_ = false;
    bool end_ = false;
    bool wrongLogin_ = false;
    bool requestLimit_ = false;
};

}  // namespace zelvora
