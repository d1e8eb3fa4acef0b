// The menu's settings file: which files and addresses are taken, the message a bad one gets,
// the menu built from it (a bad file leaves the built-in addresses and is told about once), and
// the web-page buttons refusing an address that is not a web page, wherever it came from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../LevelRun.h"
#include "game/menu/MenuSettings.h"
#include "game/menu/UIManager.h"
#include "tests/support/ScratchDir.h"

using namespace derrape;
using namespace derrape::testing;

namespace {

TEST(MenuSettings, GoodFilesSetTheirAddressesAndKeepTheBuiltInOnesForTheRest) {
  const MenuSettings builtIn;
  struct Case {
    const char* text;
    MenuSettings want;
  };
  const Case cases[] = {
      {"{}", builtIn},
      {R"~({"urlWeb": "https://juego.example.com/derrape"})~",
       {builtIn.urlTwitter, builtIn.urlFacebook, "https://juego.example.com/derrape"}},
      {R"~({"urlTwitter": "http://a.b", "urlFacebook": "HTTPS://x-y.org:8080/p?q=1&r=(2)#top",
           "urlWeb": "https://x.org/%20a"})~",
       {"http://a.b", "HTTPS://x-y.org:8080/p?q=1&r=(2)#top", "https://x.org/%20a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const MenuSettingsParse p = ParseMenuSettings(c.text, "menu.json");
    EXPECT_TRUE(p.Ok()) << p.error;
    EXPECT_EQ(p.settings.urlTwitter, c.want.urlTwitter);
    EXPECT_EQ(p.settings.urlFacebook, c.want.urlFacebook);
    EXPECT_EQ(p.settings.urlWeb, c.want.urlWeb);
  }
}

TEST(MenuSettings, ABadFileIsRefusedWholeWithAMessageNamingTheFileAndTheEntry) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {R"~({"urlWeb": "https://x.org")~", "menu.json: not valid JSON"},
      {R"~(["https://x.org"])~", "menu.json: the file must be an object of web addresses"},
      {R"~({"urlBlog": "https://x.org"})~", "menu.json: unknown field \"urlBlog\""},
      {R"~({"urlWeb": 7})~", "menu.json: \"urlWeb\" must be a web address in quotes"},
      {R"~({"urlWeb": "file:///etc/passwd"})~",
       "menu.json: \"urlWeb\": only http:// and https:// web pages are opened"},
      {R"~({"urlTwitter": "javascript:alert(1)"})~", "only http:// and https:// web pages"},
      {R"~({"urlWeb": "derrape.example.org"})~", "only http:// and https:// web pages"},
      {R"~({"urlFacebook": "https://x.org; rm -rf ~"})~",
       "\"urlFacebook\": the address may not hold spaces"},
      {R"~({"urlWeb": "https://x.org/$(reboot)"})~", "may not hold spaces, quotes"},
      {R"~({"urlWeb": "https://x.org/`id`"})~", "may not hold spaces, quotes"},
      {R"~({"urlWeb": "https://x.org/\"a"})~", "may not hold spaces, quotes"},
      {R"~({"urlWeb": "https://x.org/\na"})~", "may not hold spaces, quotes"},
      {R"~({"urlWeb": "https://"})~", "the address names no host"},
      {R"~({"urlWeb": "https:///etc"})~", "the address names no host"},
      {R"~({"urlWeb": "https://me@x.org"})~", "the host may hold only letters"},
      {R"~({"urlWeb": "https://x.org:/a"})~", "the port must be 1 to 5 digits"},
      {R"~({"urlWeb": "https://x.org:8a"})~", "the port must be 1 to 5 digits"},
  };
  const MenuSettings builtIn;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A good entry before the bad one is not kept either.
    const MenuSettingsParse p = ParseMenuSettings(c.text, "menu.json");
    ASSERT_FALSE(p.Ok());
    EXPECT_NE(p.error.find(c.message), std::string::npos) << p.error;
    EXPECT_EQ(p.settings.urlWeb, builtIn.urlWeb);
  }
  std::string tooLong(kMaxWebAddress, 'a');
  tooLong.replace(0, 14, "https://x.org/");
  tooLong += "a";
  EXPECT_NE(WebAddressProblem(tooLong).find("longer than"), std::string::npos);
  const MenuSettingsParse half =
      ParseMenuSettings(R"~({"urlTwitter": "https://ok.org", "urlWeb": "ftp://x.org"})~", "m");
  ASSERT_FALSE(half.Ok());
  EXPECT_EQ(half.settings.urlTwitter, builtIn.urlTwitter);
}

TEST(MenuSettings, TheShippedFileIsGood) {
  const MenuSettingsParse p =
      ReadMenuSettingsFile(std::filesystem::path(DERRAPE_CONTENT_DIR) / kMenuSettingsFile);
  EXPECT_TRUE(p.Ok()) << p.error;
  const MenuSettingsParse missing = ReadMenuSettingsFile("/nonexistent/menu.json");
  EXPECT_NE(missing.error.find("/nonexistent/menu.json: cannot be read"), std::string::npos);
}

// The menu of the real level table, built with the settings file of a folder of its own.
struct MenuWithSettings {
  explicit MenuWithSettings(const std::string* text) {
    auto own = std::make_shared<LevelContent>(*LevelContentForTests());
    own->contentDir = dir.Path().string();
    if (text) std::ofstream(dir.File(kMenuSettingsFile)) << *text;
    RegisterMenuScene(g.world(), own);
    Enter();
  }
  void Enter() {
    g.world().LoadSceneNow("Menu");
    g.Run(2);
  }
  UIManager& Manager() { return *g.world().Find("Camara")->Get<UIManager>(); }

  testutil::ScratchDir dir{"derrape-menu-settings"};
  GameWorld g;
};

TEST(MenuSettings, TheMenuOpensTheFilesAddressesAndABadFileIsToldAboutOnce) {
  const std::string good = R"~({"urlFacebook": "https://gente.example.net/derrape"})~";
  MenuWithSettings m(&good);
  m.Manager().Facebook();
  m.Manager().Web();
  const auto& urls = m.g.world().App().UrlsOpened();
  ASSERT_EQ(urls.size(), 2u);
  EXPECT_EQ(urls[0], "https://gente.example.net/derrape");
  EXPECT_EQ(urls[1], MenuSettings{}.urlWeb);
  EXPECT_FALSE(m.g.Logged("web-page buttons"));

  struct Case {
    const char* name;
    std::string text;
    bool write;
    const char* message;
  };
  const Case bad[] = {
      {"a shell command", R"~({"urlWeb": "https://x.org/a b; rm -rf ~"})~", true,
       "\"urlWeb\": the address may not hold spaces"},
      {"no file", "", false, "menu.json: cannot be read"},
  };
  for (const Case& c : bad) {
    SCOPED_TRACE(c.name);
    MenuWithSettings b(c.write ? &c.text : nullptr);
    b.Enter();  // The way back from a race builds the menu again: no second message.
    b.Manager().Web();
    EXPECT_EQ(b.g.CountLogged("the web-page buttons keep their built-in addresses"), 1);
    EXPECT_TRUE(b.g.Logged(c.message));
    ASSERT_EQ(b.g.world().App().UrlsOpened().size(), 1u);
    EXPECT_EQ(b.g.world().App().UrlsOpened()[0], MenuSettings{}.urlWeb);
  }
}

TEST(MenuSettings, AButtonRefusesAnAddressThatIsNotAWebPageOnceAndOpensNothing) {
  MenuWithSettings m(nullptr);
  UIManager& ui = m.Manager();
  ui.urlTwitter = "file:///home";  // As a scene file could set it.
  ui.urlFacebook = "https://x.org/`reboot`";
  for (int i = 0; i < 2; ++i) {
    ui.Twitter();
    ui.Facebook();
  }
  EXPECT_TRUE(m.g.world().App().UrlsOpened().empty());
  EXPECT_EQ(m.g.CountLogged("urlTwitter \"file:///home\" is not opened: only http://"), 1);
  EXPECT_EQ(m.g.CountLogged("urlFacebook \"https://x.org/`reboot`\" is not opened"), 1);
  ui.Web();
  EXPECT_EQ(m.g.world().App().UrlsOpened().size(), 1u);
}

}  // namespace
