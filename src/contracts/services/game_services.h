#pragma once

#include <functional>

namespace duovex::contracts {

class IABTestService;
class IAdManager;
class IAdvertisingService;
class IAnalyticsService;
class IAttributionService;
class IAudio;
class IChallenge;
class IComplianceService;
class IEntryInterstitials;
class IGameConfig;
class IGameScreenData;
class IGameService;
class IGameSetting;
class IHighScore;
class ILocalization;
class INetConfig;
class INotification;
class IPersistencyService;
class IPieceTrash;
class ISettings;
class IStar;
class IThemeService;
class IUserService;
class IZelvoAttributionService;

// The way to every service; the registry owns them and app/ loads them. Asking for one that is not
// registered logs and throws the registry's not-found error. Main thread only.
class GameServices {
 public:
  GameServices() = delete;

  static IPersistencyService& GetDB();
  static IGameConfig& GetGameConfig();
  static INetConfig& GetNetConfig();
  static IABTestService& GetABTest();
  static INotification& GetNotification();
  static IGameService& GetGameService();
  static IAnalyticsService& GetAnalytics();
  static ISettings& GetSettings();
  static IAudio& GetAudio();
  static ILocalization& GetLocalization();
  static IThemeService& GetThemeService();
  static IGameSetting& GetGameSettings();
  static IChallenge& GetChallenge();
  static IHighScore& GetHighScore();
  static IStar& GetStarService();
  static IAdvertisingService& GetAdvertising();
  static IAdManager& GetAdManager();
  static IUserService& GetUserService();
  static IPieceTrash& GetPieceTrashService();
  static IGameScreenData& GetGameScreenDataProvider();
  static IComplianceService& GetComplianceServiceService();
  static IZelvoAttributionService& GetZelvoAttributionService();
  static IAttributionService& GetAttributionService();
  static IEntryInterstitials& GetEntryInterstitialsService();

  static bool HasGameConfig();
  static bool HasAnalytics();
  static bool HasThemeService();
  static bool HasStarService();

  // Wipes the analytics data, the key-value store and the engine's preferences, and has every
  // service that writes files of its own stop for the rest of the run. The preferences are emptied
  // and written whatever the services do, on the writer's thread. Gives the wait for that write,
  // which any thread may run, and which says whether every step held; another call does all
  // again.
  [[nodiscard]] static std::function<bool()> DeleteDataFromDevice();
  [[nodiscard]] static std::function<bool()> GdprCallback() { return DeleteDataFromDevice(); }

  // Destroys every service, in the order they were started.
  static void Destroy();
};

}  // namespace duovex::contracts
