// Which links the game may hand to the device, how a support mail becomes a mailto: link, and how the
// local opener starts its program: directly, with the link as one argument, and without leaving a child
// to reap.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/services/Links.h"
#include "engine/services/LocalLinkOpener.h"
#include "engine/storage/AtomicFile.h"
#include "tests/fixtures/TestFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct LinkCase {
  const char* name;
  std::string link;
  bool openable;
};

class OpenableLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(OpenableLinkTest, AcceptsOnlyWebAndMailLinks) {
  EXPECT_EQ(IsOpenableLink(GetParam().link), GetParam().openable);
}

INSTANTIATE_TEST_SUITE_P(
    Links, OpenableLinkTest,
    ::testing::Values(
        LinkCase{"Https", "https://example.com/notice?id=3#top", true},
        LinkCase{"Http", "http://example.com", true},
        LinkCase{"SchemeInCapitals", "HTTPS://example.com/", true},
        LinkCase{"PortAndUser", "https://user@example.com:8443/a", true},
        LinkCase{"Ipv6Host", "http://[::1]:8080/", true},
        LinkCase{"EncodedKorean", "https://example.com/%ED%95%9C", true},
        LinkCase{"ShellCharactersAreJustText", "https://example.com/?q=$(reboot);`id`|x&y", true},
        LinkCase{"Mailto", "mailto:help@example.com?subject=%ED%95%9C", true}, LinkCase{"Empty", "", false},
        LinkCase{"NoScheme", "example.com", false}, LinkCase{"FileScheme", "file:///etc/passwd", false},
        LinkCase{"JavascriptScheme", "javascript:alert(1)", false},
        LinkCase{"OtherAppScheme", "market://details?id=x", false},
        LinkCase{"SchemeLookalike", "https-evil://example.com", false},
        LinkCase{"OptionLookalike", "--help", false}, LinkCase{"NoHost", "https://", false},
        LinkCase{"OnlyPort", "https://:80/", false}, LinkCase{"OnlyUser", "https://user@/", false},
        LinkCase{"NoSlashes", "https:example.com", false}, LinkCase{"EmptyMailto", "mailto:", false},
        LinkCase{"Space", "https://example.com/a b", false},
        LinkCase{"NewLine", "https://example.com/\n--flag", false},
        LinkCase{"Tab", "https://example.com/\t", false},
        LinkCase{"Delete", "https://example.com/\x7f", false},
        LinkCase{"ZeroByte", std::string("https://example.com/\0x", 22), false},
        LinkCase{"RawKorean", "https://example.com/한", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MailtoLinkTest, EncodesKoreanSubjectAndBodyAsUtf8) {
  EXPECT_EQ(PercentEncode("한글 A-z_0.9~"), "%ED%95%9C%EA%B8%80%20A-z_0.9~");
  EXPECT_EQ(PercentEncode("a+b&c=d?e#f%"), "a%2Bb%26c%3Dd%3Fe%23f%25");

  const std::string link = MailtoLink("help@example.com", "문의: 버그", "기기: Desktop\n버전 1.0\r\n끝");
  EXPECT_EQ(link,
            "mailto:help@example.com?subject=%EB%AC%B8%EC%9D%98%3A%20%EB%B2%84%EA%B7%B8"
            "&body=%EA%B8%B0%EA%B8%B0%3A%20Desktop%0D%0A%EB%B2%84%EC%A0%84%201.0%0D%0A%EB%81%9D");
  EXPECT_TRUE(IsOpenableLink(link));
  // An address cannot smuggle in a header of its own.
  EXPECT_EQ(MailtoLink("a?cc=x@example.com", "", ""), "mailto:a%3Fcc%3Dx@example.com?subject=&body=");
}

// The opener runs a stand-in program (a shell script of the test's own) that writes its argument count
// and its arguments to a file, so the test sees exactly what the program received.
class LinkOpenerTest : public ::testing::Test {
 protected:
  LinkOpenerTest() {
    folder = chalkbloom::testing::MakeTestFolder("chalkbloom-links");
    program = folder / "record-args";
    const std::string script = "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" +
                               (folder / "args.tmp").string() + "\"\nmv \"" + (folder / "args.tmp").string() +
                               "\" \"" + Recorded().string() + "\"\n";
    EXPECT_TRUE(WriteFileAtomically(program, script));
    fs::permissions(program, fs::perms::owner_all);
  }
  ~LinkOpenerTest() override { fs::remove_all(folder); }

  fs::path Recorded() const { return folder / "args"; }

  // The program runs on its own; the test waits for its record (a few seconds at most).
  std::string WaitForRecord() const {
    for (int i = 0; i < 500 && !fs::exists(Recorded()); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ReadWholeFile(Recorded()).value_or("(nothing recorded)");
  }

  static bool NoChildLeftToReap() {
    int status = 0;
    return ::waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
  }

  fs::path folder;
  fs::path program;
};

TEST_F(LinkOpenerTest, TheLinkArrivesAsOneArgumentAndNoShellReadsIt) {
  // Were a shell to read the link, each of these would create a file.
  const std::string openable =
      "https://example.com/?q=$(touch${IFS}pwned);touch${IFS}pwned2`touch${IFS}pwned3`|x&y";
  LocalLinkOpener opener(program.string());
  ASSERT_TRUE(opener.Open(openable));
  EXPECT_EQ(WaitForRecord(), "1\n" + openable + "\n");
  EXPECT_TRUE(NoChildLeftToReap());
  for (const char* file : {"pwned", "pwned2", "pwned3"}) {
    EXPECT_FALSE(fs::exists(fs::current_path() / file));
    EXPECT_FALSE(fs::exists(folder / file));
  }
}

TEST_F(LinkOpenerTest, RefusedLinksAndMissingProgramsOpenNothing) {
  LocalLinkOpener opener(program.string());
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  EXPECT_FALSE(opener.Open("https://example.com/\n"));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(Recorded()));

  LocalLinkOpener missing((folder / "no-such-program").string());
  EXPECT_FALSE(missing.Open("https://example.com/"));
  EXPECT_TRUE(NoChildLeftToReap());
}

}  // namespace
}  // namespace engine
