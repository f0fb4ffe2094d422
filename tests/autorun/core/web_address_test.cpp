#include "autorun/core/web_address.h"

#include <gtest/gtest.h>

namespace {

TEST(SchemeOf, IsTheSchemeInLowerCase) {
  EXPECT_EQ(autorun::SchemeOf("macro:close"), "macro");
  EXPECT_EQ(autorun::SchemeOf("MACRO:close"), "macro");
  EXPECT_EQ(autorun::SchemeOf("mailto:a@b.c"), "mailto");
  EXPECT_EQ(autorun::SchemeOf("http://127.0.0.1/"), "http");
  // Digits, +, - and . are allowed after the first letter; a leading digit or a blank leaves no
  // scheme.
  EXPECT_EQ(autorun::SchemeOf("x-y.z+1:rest"), "x-y.z+1");
  EXPECT_EQ(autorun::SchemeOf("pages/menu.html"), "");
  EXPECT_EQ(autorun::SchemeOf(":x"), "");
  EXPECT_EQ(autorun::SchemeOf("1a:x"), "");
  EXPECT_EQ(autorun::SchemeOf("a b:x"), "");
}

TEST(FileUrlPath, DecodesTheLocalPath) {
  EXPECT_EQ(autorun::FileUrlPath("file:///disc/docs/Quick%20Start.txt"),
            "/disc/docs/Quick Start.txt");
  EXPECT_EQ(autorun::FileUrlPath("file://localhost/disc/a+b.zip?x#y"), "/disc/a+b.zip");
  EXPECT_EQ(autorun::FileUrlPath("file:///disc/Men%C3%BC.htm"), "/disc/Men\xC3\xBC.htm");
  EXPECT_EQ(autorun::FileUrlPath("FILE:///disc/"), "/disc/");
  EXPECT_EQ(autorun::FileUrlPath("file://server/share/x"), std::nullopt);
  EXPECT_EQ(autorun::FileUrlPath("file:relative"), std::nullopt);
  EXPECT_EQ(autorun::FileUrlPath("http://disc/x"), std::nullopt);
  EXPECT_EQ(autorun::FileUrlPath("about:blank"), std::nullopt);
  EXPECT_EQ(autorun::FileUrlPath(""), std::nullopt);
}

TEST(IsInsideFolder, TakesThePathAsItStands) {
  EXPECT_TRUE(autorun::IsInsideFolder("/disc/pages/menu.html", "/disc"));
  EXPECT_TRUE(autorun::IsInsideFolder("/disc/", "/disc"));
  EXPECT_TRUE(autorun::IsInsideFolder("/anything", ""));
  EXPECT_FALSE(autorun::IsInsideFolder("/disc", "/disc"));
  // A plain prefix test would accept this one; the folder name must be followed by a slash.
  EXPECT_FALSE(autorun::IsInsideFolder("/disc2/menu.html", "/disc"));
  // Dot segments are refused rather than resolved: this path starts with /disc/ but leads out of
  // it.
  EXPECT_FALSE(autorun::IsInsideFolder("/disc/../etc/x", "/disc"));
  EXPECT_FALSE(autorun::IsInsideFolder("/disc/pages/./x", "/disc"));
  EXPECT_FALSE(autorun::IsInsideFolder("/disc/..", "/disc"));
}

TEST(HasBlockedPort, KnowsThePortsBrowsersRefuse) {
  EXPECT_TRUE(autorun::HasBlockedPort("http://127.0.0.1:1/"));
  EXPECT_TRUE(autorun::HasBlockedPort("https://host:25"));
  // The colon in user:pw must not be taken for the one before the port; the same goes for the
  // colons inside [::1].
  EXPECT_TRUE(autorun::HasBlockedPort("http://user:pw@host:6000/x?y"));
  EXPECT_TRUE(autorun::HasBlockedPort("http://[::1]:10080/"));
  EXPECT_TRUE(autorun::HasBlockedPort("http://127.0.0.1:0/"));
  EXPECT_FALSE(autorun::HasBlockedPort("http://127.0.0.1:65535/"));
  EXPECT_FALSE(autorun::HasBlockedPort("http://127.0.0.1:8080/"));
  EXPECT_FALSE(autorun::HasBlockedPort("http://127.0.0.1/"));
  EXPECT_FALSE(autorun::HasBlockedPort("http://[::1]/"));
  EXPECT_FALSE(autorun::HasBlockedPort("http://host/a:1"));
  EXPECT_FALSE(autorun::HasBlockedPort("file:///disc:1"));
  EXPECT_FALSE(autorun::HasBlockedPort("macro:cdrompath:1"));
}

}  // namespace
