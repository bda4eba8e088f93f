#include "game/boot/GameApp.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include "content/resources/ResourceStation.h"
#include "content/tables/LocalizationTable.h"
#include "engine/app/Engine.h"
#include "engine/app/FramePacer.h"
#include "engine/core/Console.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/LocalTimeZone.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/platform/QuitSignals.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Font.h"
#include "engine/render/ScreenCapture.h"
#include "engine/template/Template.h"
#include "engine/template/TemplatePreview.h"
#include "engine/ui/Text.h"
#include "framework/define/DefineConfigMgr.h"
#include "framework/log/BrixLogger.h"
#include "framework/log/OVLog.h"
#include "framework/prefs/PlayerPrefsSystem.h"
#include "framework/save/SLMaster.h"
#include "framework/startup/AwakeSystem.h"
#include "game/automation/AutomationDriver.h"
#include "game/automation/MemoryReport.h"
#include "game/boot/CommandLine.h"
#include "game/boot/FrameworkServices.h"
#include "game/boot/GameScenes.h"
#include "game/field/Cheater.h"
#include "services/backend/OperationsBackend.h"
#include "services/sdk/SDKDirector.h"
#include "services/sdk/android/jni/DesktopJavaVM.h"

using Orvane::Framework::OVLog;

namespace {

// Texts that no localisation gives a font (numbers, timers) draw with the font of the language the start-up
// will choose from the device, taken from the resource station: the very copy the localised texts use, so the
// ~5 MB font is held once.
void InstallDefaultFont() {
  if (engine::UI::Text::defaultFont()) return;
  const eLanguage language = AwakeSystem::LanguageFor(engine::SystemLanguageInfo::Get());
  engine::UI::Text::SetDefaultFont(
      ResourceStation::LoadAsset<FontPtr>(eBundle::font, LocalizationTable::FontNameOf(language)));
}

// Renders one template into a picture: no start-up sequence, no framework services, no saved state.
int RunPreview(CommandLineOptions& options) {
  options.engine.headless = true;
  options.engine.memoryPreferences = true;
  if (options.systemLanguage)
    engine::SystemLanguageInfo::SetOverride(engine::SystemLanguageInfo::FromLocale(*options.systemLanguage));
  engine::Engine engine(options.engine);
  // Texts of the template follow --lang as they would in the game.
  PlayerPrefsSystem::SetNowLanguage(AwakeSystem::LanguageFor(engine::SystemLanguageInfo::Get()));
  InstallDefaultFont();
  GameScenes::RegisterComponents();
  engine::TemplatePreview::Request request;
  request.source = *options.preview;
  request.screenshot = *options.screenshot;
  request.width = options.engine.windowWidth;
  request.height = options.engine.windowHeight;
  std::string error;
  if (!engine::TemplatePreview::Run(engine, request, error)) {
    std::fprintf(stderr, "catmerge: preview: %s\n", error.c_str());
    return 1;
  }
  std::printf("catmerge: preview of %s written to %s (%dx%d)\n", request.source.c_str(),
              request.screenshot.string().c_str(), request.width, request.height);
  return 0;
}

}  // namespace

int GameApp::Main(const std::vector<std::string>& args) {
  // First, while the process has one thread: opening the bundles converts thousands of entry times, and the
  // screens and pictures a screenshot or a popup frees must leave the resident set.
  engine::LocalTimeZone::Pin();
  engine::ProcessMemory::GiveLargeBlocksBack();
  CommandLineResult parsed = CommandLine::Parse(args);
  if (!parsed.options) {
    std::fprintf(stderr, "catmerge: %s\n", parsed.error.c_str());
    return 2;
  }
  CommandLineOptions& options = *parsed.options;
  if (options.showHelp) {
    std::fputs(CommandLine::Usage().c_str(), stdout);
    return 0;
  }
  if (options.preview) return RunPreview(options);
  if (options.definesFile) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(*options.definesFile, ignored)) {
      std::fprintf(stderr, "catmerge: --defines: %s is not a readable file\n", options.definesFile->c_str());
      return 2;
    }
    Setting::DefineConfigMgr::SetConfigPathOverride(*options.definesFile);
  }
  // One process per data folder: a second one would save over the first one's progress.
  engine::FolderLock folderLock;
  if (!options.engine.dataDir.empty() && !options.engine.memoryPreferences) {
    std::string lockError;
    if (folderLock.Lock(options.engine.dataDir, lockError) == engine::FolderLock::Result::HeldByAnother) {
      std::fprintf(stderr, "catmerge: %s; quit it first or start this one with another --data-dir\n",
                   lockError.c_str());
      return 3;
    }
  }
  engine::QuitSignals::Install();
  if (options.saveFiles) SLMaster::SetUseFileSaves(true);
  Cheater::CanCheatAtLaunch = options.cheat;
  if (options.systemLanguage)
    engine::SystemLanguageInfo::SetOverride(engine::SystemLanguageInfo::FromLocale(*options.systemLanguage));

  if (options.backend) OperationsBackend::SetBackendHost(*options.backend);
  engine::FramePacer::Headless().SetEnabled(options.realtime);

  engine::Engine engine(options.engine);
  // A headless run (tests, scripted play) starts no browser: an address to open is only logged.
  if (engine.IsHeadless()) {
    engine::UrlOpener::SetHandler([](const std::string& url) {
      OVLog::InfoFormat("UrlOpener: a headless run opens no browser; it would open {0}", url);
      return true;
    });
  }
  InstallDefaultFont();
  OVLog::Init(std::make_shared<Orvane::Framework::BrixLogger>());
  // The SDK and device facades choose their backend when first used, in the start-up scene.
  if (options.fakePlugin && !Orvane::Framework::SDK::SDKDirector::InstallFakePlugin(*options.fakePlugin)) {
    std::fprintf(stderr, "catmerge: --plugin: the fake plug-in script %s cannot be used (see the log)\n",
                 options.fakePlugin->c_str());
    OVLog::Uninstall();
    return 2;
  }
  if (options.jvmPluginClassPath) {
    std::string error;
    if (!Orvane::Framework::SDK::DesktopJavaVM::Start(*options.jvmPluginClassPath, error)) {
      OVLog::ErrorFormat("Java plug-in not installed: {0}", error);
      std::fprintf(stderr, "catmerge: --plugin jvm: %s\n", error.c_str());
      OVLog::Uninstall();
      return 2;
    }
  }
  FrameworkServices::Attach(engine);
  GameScenes::Register(engine.world());

  int code = 0;
  if (options.script) {
    // The driver runs every frame itself, so the loop of Engine::Run is not used.
    engine.world().LoadSceneNow(GameScenes::Startup);
    AutomationDriver driver(engine, std::cout, std::cerr);
    // Screenshots show what the window would show, at the window's size.
    const int width = options.engine.windowWidth, height = options.engine.windowHeight;
    driver.SetScreenshotHandler(AutomationDriver::ScreenshotHandler(
        [width, height](const std::string& file) {
          return engine::ScreenCapture::CaptureToPng(file, width, height);
        },
        "ScreenCapture"));
    code = driver.Run(*options.script, std::cin);
  } else {
    code = engine.Run(GameScenes::Startup);
  }
  if (engine::QuitSignals::Received()) {
    // A stop asked from outside is an ordinary quit: the record was saved at the quit notice.
    OVLog::InfoFormat("Quit on signal {0}", engine::QuitSignals::Signal());
    code = 0;
  }
  OVLog::InfoFormat("Run ended after {0} frames in scene {1}", engine.FramesRun(),
                    engine.world().ActiveSceneIndex());
  if (engine.IsHeadless()) {
    // Standard output belongs to the answers of an interactive script.
    std::fprintf(options.script ? stderr : stdout, "catmerge: ran %lld frames, active scene %d (%s)\n",
                 static_cast<long long>(engine.FramesRun()), engine.world().ActiveSceneIndex(),
                 engine.world().ActiveSceneName().c_str());
  }
  if (options.memoryReport) std::fprintf(stderr, "memory-report %s\n", MemoryReport::Json().c_str());
  // Every object ends first (each listener of the event bus leaves in its OnDisable), so what the bus
  // still holds afterwards is a listener that was never removed, and only that is reported.
  engine.world().DestroyAll();
  FrameworkServices::CheckListenersAtQuit();
  OVLog::Uninstall();
  return code;
}
