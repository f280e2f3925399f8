#pragma once

#include <string>
#include <string_view>

namespace duovex::screens {

// The cross-promotion's values in the key-value store: `PromoStore::Version.Set(3)`. Writes are not
// flushed.
struct PromoStore {
  struct Number {
    std::string_view key;

    int Get() const;
    void Set(int value) const;
  };

  struct Text {
    std::string_view key;
    std::string_view fallback;

    std::string Get() const;
    void Set(std::string_view value) const;
  };

  static constexpr std::string_view kDefaultPage = "https://example.com/";
  static constexpr std::string_view kDefaultPicture = "https://example.com/img/gameplay_1.png";

  // The promotion on offer, 0 for none, and the last one that the player has opened.
  static constexpr Number Version{"PromoVersion"};
  static constexpr Number CurrentVersion{"PromoCurrentVersion"};
  static constexpr Number CurrentDecoration{"PromoCurrentDecoration"};
  static constexpr Text LastWelcomeMessage{"PromoLastWelcomeMessage", ""};
  static constexpr Text IOSURL{"PromoIOSURL", kDefaultPage};
  static constexpr Text AndroidURL{"PromoAndroidURL", kDefaultPage};
  static constexpr Text IconURL{"PromoIconURL", kDefaultPicture};
  static constexpr Text PictureURL{"PromoPictureURL", kDefaultPicture};

  static bool IsNew() { return CurrentVersion.Get() < Version.Get(); }
};

}  // namespace duovex::screens
