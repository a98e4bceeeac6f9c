/*
 * Tests ConfigProjectState, which holds a copy of ProjectSettings for the project dialog. It maps
 * Num_COM and Num_Net to list indices and changes only its copy through chooseCom and chooseNet.
 * accept checks the TCP port and returns the new values, an ok flag, a message and whether to
 * reconnect.
 */
#include "project/config_project.h"

#include <gtest/gtest.h>

using namespace tolmar;

namespace {

// Settings with the given COM and network numbers and fixed TCP fields, so tests can see when
// those fields are taken.
ProjectSettings settings(int com, int net)
{
    ProjectSettings s;
    s.Project_Name = QStringLiteral("Котельня");
    s.Num_COM = static_cast<int16_t>(com);
    s.Num_Net = static_cast<int16_t>(net);
    s.TCP_Host = QStringLiteral("127.0.0.1");
    s.TCP_Port = 50502;
    s.Name_Schema = QStringLiteral("plant.net");
    return s;
}

} // namespace

TEST(ConfigProjectState, ListEntriesKeepTheirLookalikeCharacters)
{
    const QStringList& com = ConfigProjectState::comEntries();
    ASSERT_EQ(com.size(), 9);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(com[i].size(), 4);
        // Each of the eight COM entries is four characters long, numbered 1 to 8; the ninth
        // selects TCP.
        EXPECT_EQ(com[i][0].unicode(), 0x0421) << i;   // Cyrillic Es
        EXPECT_EQ(com[i].mid(1), QStringLiteral("OM%1").arg(i + 1)) << i;
    }
    EXPECT_EQ(com[8], QStringLiteral("TCP\\IP"));
    const QStringList& net = ConfigProjectState::netEntries();
    ASSERT_EQ(net.size(), 8);
    // Network entries are the numero sign U+2116 followed by 1 to 8.
    EXPECT_EQ(net[0], QStringLiteral("\u21161"));
    EXPECT_EQ(net[7], QStringLiteral("\u21168"));
}

TEST(ConfigProjectState, ValuesWithoutAnEntrySelectNothingAndStay)
{
    // Values count from 1, so index = value - 1 and 9 is the TCP entry. A value with no entry
    // gives index -1, while the TCP boxes are on for any value of 9 or more.
    const struct {
        int com, net, comIndex, netIndex;
        bool tcp;
    } cases[] = {
        {1, 1, 0, 0, false},  {8, 8, 7, 7, false}, {9, 3, 8, 2, true},
        {0, 0, -1, -1, false}, {12, 9, -1, -1, true}, {-3, -6, -1, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.com << "/" << c.net);
        ConfigProjectState s(settings(c.com, c.net));
        EXPECT_EQ(s.comIndex(), c.comIndex);
        EXPECT_EQ(s.netIndex(), c.netIndex);
        EXPECT_EQ(s.tcpEnabled(), c.tcp);
        // Choosing outside the lists changes nothing either.
        s.chooseCom(-1);
        s.chooseCom(9);
        s.chooseNet(8);
        // A stored value with no list entry stays as it was.
        EXPECT_EQ(s.values().Num_COM, c.com);
        EXPECT_EQ(s.values().Num_Net, c.net);
    }
}

TEST(ConfigProjectState, ChoicesStayInTheCopyUntilAccepted)
{
    ConfigProjectState s(settings(9, 1));
    // Indices 2 and 4 become Num_COM 3 and Num_Net 5, and choosing a COM entry turns the TCP boxes
    // off.
    s.chooseCom(2);
    s.chooseNet(4);
    EXPECT_FALSE(s.tcpEnabled());
    const auto a = s.accept(QStringLiteral("Котельня"), QStringLiteral("10.0.0.1"), QStringLiteral("junk"));
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.values.Num_COM, 3);
    EXPECT_EQ(a.values.Num_Net, 5);
    // With the TCP boxes off, their texts are not taken.
    EXPECT_EQ(a.values.TCP_Host, "127.0.0.1");
    EXPECT_EQ(a.values.TCP_Port, 50502);
    // No reconnect is asked for when the link is not TCP.
    EXPECT_FALSE(a.reconnect);
}

TEST(ConfigProjectState, TcpLinkTakesHostAndAWholePortNumber)
{
    // The port must be a whole number from 1 to 65535 with spaces around it trimmed; anything else
    // fails with badPortMessage.
    const struct {
        const char* port;
        bool ok;
        int value;
    } cases[] = {
        {"502", true, 502},  {" 50502 ", true, 50502}, {"1", true, 1},   {"65535", true, 65535},
        {"0", false, 0},     {"65536", false, 0},      {"", false, 0},   {"abc", false, 0},
        {"12a", false, 0},   {"-5", false, 0},         {"5.0", false, 0}, {"999999", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.port);
        ConfigProjectState s(settings(9, 1));
        const auto a = s.accept(QStringLiteral("P"), QStringLiteral(" plc.local "), QString::fromLatin1(c.port));
        EXPECT_EQ(a.ok, c.ok);
        if (c.ok) {
            EXPECT_EQ(a.values.TCP_Port, c.value);
            // The host is trimmed as well.
            EXPECT_EQ(a.values.TCP_Host, "plc.local");
            // With Num_COM 9 an accepted port asks for a reconnect.
            EXPECT_TRUE(a.reconnect);
            EXPECT_TRUE(a.message.isEmpty());
        } else {
            EXPECT_EQ(a.message, ConfigProjectState::badPortMessage());
        }
    }
    // Above 9 the boxes are on too, but nothing connects.
    const auto a = ConfigProjectState(settings(12, 1)).accept(QStringLiteral("P"), QStringLiteral("h"), QStringLiteral("7"));
    EXPECT_TRUE(a.ok);
    EXPECT_EQ(a.values.TCP_Port, 7);
    EXPECT_FALSE(a.reconnect);
}

TEST(ConfigProjectState, OkNeedsANetlist)
{
    ProjectSettings s = settings(1, 1);
    EXPECT_TRUE(ConfigProjectState(s).okEnabled());
    s.Name_Schema = QStringLiteral("Пусто");
    // okEnabled is false for this one Name_Schema value and true for a file name.
    EXPECT_FALSE(ConfigProjectState(s).okEnabled());
}
