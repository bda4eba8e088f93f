#include "game/boot/GameApp.h"

#include <cstdio>
#include <iostream>
#include <memory>

#include "engine/app/Engine.h"
#include "engine/core/Console.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/render/ScreenCapture.h"
#include "framework/define/DefineConfigMgr.h"
#include "framework/log/BrixLogger.h"
#include "framework/log/OVLog.h"
#include "framework/save/SLMaster.h"
#include "game/automation/AutomationDriver.h"
#include "game/boot/CommandLine.h"
#include "game/boot/FrameworkServices.h"
#include "game/boot/GameScenes.h"

using Orvane::Framework::OVLog;

int GameApp::Main(const std::vector<std::string>& args) {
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
  if (options.definesFile) Setting::DefineConfigMgr::SetConfigPathOverride(*options.definesFile);
  if (options.saveFiles) SLMaster::SetUseFileSaves(true);
  if (options.systemLanguage)
    engine::SystemLanguageInfo::SetOverride(engine::SystemLanguageInfo::FromLocale(*options.systemLanguage));

  engine::Engine engine(options.engine);
  OVLog::Init(std::make_shared<Orvane::Framework::BrixLogger>());
  OVLog::Info("GameApp Init");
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
        [width, height](const std::string& file) { return engine::ScreenCapture::CaptureToPng(file, width, height); },
        "ScreenCapture"));
    code = driver.Run(*options.script, std::cin);
  } else {
    code = engine.Run(GameScenes::Startup);
  }
  OVLog::InfoFormat("Run ended after {0} frames in scene {1}", engine.FramesRun(),
                    engine.world().ActiveSceneIndex());
  if (engine.IsHeadless()) {
    // Standard output belongs to the answers of an interactive script.
    std::fprintf(options.script ? stderr : stdout, "catmerge: ran %lld frames, active scene %d (%s)\n",
                 static_cast<long long>(engine.FramesRun()), engine.world().ActiveSceneIndex(),
                 engine.world().ActiveSceneName().c_str());
  }
  OVLog::Uninstall();
  return code;
}
