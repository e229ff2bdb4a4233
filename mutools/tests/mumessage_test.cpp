// Message log: the output of each mode, the console flag, channels with their duplicate rule
// and growth, the wrapped error/warning/hint texts, and showing or asking a channel.
#include "mutools/mumessage.h"

#include "platform/orvowin/message.h"
#include "platform/orvowin/script.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>
#include <vector>

namespace {

using ::testing::internal::CaptureStdout;
using ::testing::internal::GetCapturedStdout;

std::vector<std::string> hintLines;
void recordHintLine(const char *text)
{
    hintLines.push_back(text);
}

class MessageLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        kvt::setMessagesOnConsole(true);  // boxes go to standard output
        Enable_Messages();
        Set_Message_Console(0);
        Set_Message_Mode(MESSAGE_LINE);
        Set_Message_Hint_Functions(nullptr, nullptr);
        for (int i = 0; i < MESSAGE_CHANNELS; ++i)
            Close_Message_Channel(i);
        Select_Message_Channel(0);
        KVTScriptClear();
        hintLines.clear();
        kvt::setPrintMessageSink([this](const QString &text) { line.push_back(text.toStdString()); });
    }
    void TearDown() override
    {
        kvt::setPrintMessageSink(nullptr);
        Set_Message_Hint_Functions(nullptr, nullptr);
        for (int i = 0; i < MESSAGE_CHANNELS; ++i)
            Close_Message_Channel(i);
        Set_Message_Mode(MESSAGE_LINE);
        Set_Message_Console(0);
        Enable_Messages();
        kvt::setMessagesOnConsole(false);
    }

    std::vector<std::string> channelLines(int index) const
    {
        std::vector<std::string> out;
        for (int i = 0; i < Count_Channel_Messages(index); ++i)
            out.push_back(Get_Channel_Message(index, i));
        return out;
    }

    std::vector<std::string> line; // what reached the message line
};

TEST_F(MessageLog, EachModeSendsTheTextToItsOutput)
{
    const int channel = Open_Message_Channel();
    struct Case {
        int mode;
        std::vector<std::string> messageLine;
        std::string stdoutText;
        std::vector<std::string> collected;
    };
    const Case cases[] = {
        {MESSAGE_LINE, {"Wand 3 ok"}, "", {}},
        {MESSAGE_STDOUT, {}, "Wand 3 ok\n", {}},
        {MESSAGE_COLLECT, {}, "", {"^b^2Wand 3 ok\n"}},
        {MESSAGE_SILENT, {}, "", {}},
        {7, {"Wand 3 ok"}, "", {}}, // unknown modes behave as 0
    };
    for (const Case &c : cases) {
        line.clear();
        Close_Message_Channel(channel);
        ASSERT_EQ(Open_Message_Channel(), channel);
        Set_Message_Mode(c.mode);
        CaptureStdout();
        EXPECT_EQ(Put_Message("^b^2Wand %d %s", 3, "ok"), 1);
        EXPECT_EQ(GetCapturedStdout(), c.stdoutText) << c.mode;
        EXPECT_EQ(line, c.messageLine) << c.mode;
        EXPECT_EQ(channelLines(channel), c.collected) << c.mode;
        EXPECT_EQ(Get_Message_Mode(), c.mode);
    }
}

TEST_F(MessageLog, ConsoleFlagTurnsLineAndHintModesIntoStdout)
{
    Set_Message_Hint_Functions(recordHintLine, nullptr);
    Set_Message_Console(1);
    for (int mode : {MESSAGE_LINE, MESSAGE_HINT}) {
        Set_Message_Mode(mode);
        CaptureStdout();
        Put_Message("^pDruckliste");
        EXPECT_EQ(GetCapturedStdout(), "Druckliste\n");
        EXPECT_EQ(Get_Message_Mode(), MESSAGE_STDOUT); // and it stays 1
    }
    EXPECT_TRUE(line.empty());
    EXPECT_TRUE(hintLines.empty());
    // Collecting is not affected.
    Open_Message_Channel();
    Set_Message_Mode(MESSAGE_COLLECT);
    Put_Message("gesammelt");
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_COLLECT);
    EXPECT_EQ(Count_Current_Messages(), 1);
}

TEST_F(MessageLog, HintModeResetsThePositionAndKeepsDisplayCodes)
{
    Set_Hint_Text_Position(40, 90);
    Set_Message_Mode(MESSAGE_HINT);
    int x = 0, y = 0;
    Get_Hint_Text_Position(&x, &y);
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 20);
    // Put_Message_Mode resets it when it sets mode 4 and when it sets mode 4 back.
    Set_Hint_Text_Position(40, 90);
    Set_Message_Mode(MESSAGE_SILENT);
    Put_Message_Mode(MESSAGE_HINT, "x");
    Get_Hint_Text_Position(&x, &y);
    EXPECT_EQ(y, 20);
    Set_Message_Mode(MESSAGE_HINT);
    Set_Hint_Text_Position(40, 90);
    Put_Message_Mode(MESSAGE_SILENT, "x");
    Get_Hint_Text_Position(&x, &y);
    EXPECT_EQ(y, 20);
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_HINT);

    // The hint window receives the text with its codes.
    Set_Message_Hint_Functions(recordHintLine, nullptr);
    Put_Message("^bHinweis");
    EXPECT_EQ(hintLines, std::vector<std::string>{"^bHinweis"});
}

TEST_F(MessageLog, ChannelStoresLongerLinesOnce)
{
    const int channel = Open_Message_Channel();
    Set_Message_Mode(MESSAGE_COLLECT);
    Put_Message(" ");
    Put_Message(" ");
    Put_Message("ab");
    Put_Message("ab");
    Put_Message("Lastfall 12 fehlt");
    Put_Message("Lastfall 12 fehlt"); // equal: dropped
    Put_Message("Lastfall 1");        // the beginning of a stored line: dropped
    Put_Message("Lastfall 12 fehlt!"); // longer than the stored line: kept
    EXPECT_EQ(channelLines(channel),
              (std::vector<std::string>{" \n", " \n", "ab\n", "ab\n", "Lastfall 12 fehlt\n",
                                        "Lastfall 12 fehlt!\n"}));
    // A free current channel drops the message.
    Close_Message_Channel(channel);
    Put_Message("verloren");
    EXPECT_EQ(Count_Channel_Messages(channel), 0);
}

TEST_F(MessageLog, ChannelGrowsAndKeepsItsLines)
{
    const int channel = Open_Message_Channel();
    for (int i = 0; i < 25; ++i)
        Collect_Message("Zeile %02d", i);
    ASSERT_EQ(Count_Channel_Messages(channel), 25);
    for (int i = 0; i < 25; ++i) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "Zeile %02d\n", i);
        EXPECT_STREQ(Get_Channel_Message(channel, i), expected);
    }
    // Collect_Message leaves the mode as it was.
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_LINE);
    EXPECT_TRUE(line.empty());
}

TEST_F(MessageLog, OverlongMessagesAreCut)
{
    const std::string longText(700, 'x');
    Set_Message_Mode(MESSAGE_STDOUT);
    CaptureStdout();
    Put_Message("%s", longText.c_str());
    EXPECT_EQ(GetCapturedStdout(), std::string(500, 'x') + "\n");

    // A stored line holds at most 498 characters, its line feed and the terminator.
    const int channel = Open_Message_Channel();
    Collect_Message("%s", longText.c_str());
    EXPECT_EQ(std::string(Get_Channel_Message(channel, 0)), std::string(498, 'x') + "\n");
    // The same long message again counts as a repeat.
    Collect_Message("%s", longText.c_str());
    EXPECT_EQ(Count_Channel_Messages(channel), 1);
}

TEST_F(MessageLog, ErrorWarningAndHintTexts)
{
    const int channel = Open_Message_Channel();
    Set_Message_Mode(MESSAGE_COLLECT);
    Put_Error("Datei %s fehlt", "B001.EX2");
    Put_Warning("Wert %d zu gross", 5);
    Put_Hint("Bitte neu berechnen");
    EXPECT_EQ(channelLines(channel),
              (std::vector<std::string>{"^bFEHLER: Datei B001.EX2 fehlt!\n",
                                        "^bWARNUNG: Wert 5 zu gross!\n",
                                        "^bHINWEIS: Bitte neu berechnen.\n"}));
    // The _Mode forms use the given mode once; a negative mode means the current one.
    Put_Error_Mode(MESSAGE_LINE, "%s", "100% belegt");
    EXPECT_EQ(line, std::vector<std::string>{"FEHLER: 100% belegt!"});
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_COLLECT);
    Put_Warning_Mode(-1, "neu");
    Put_Hint_Mode(MESSAGE_SILENT, "still");
    EXPECT_EQ(Count_Channel_Messages(channel), 4);
    // The wrapped text is cut at 500 characters too.
    Set_Message_Mode(MESSAGE_STDOUT);
    CaptureStdout();
    Put_Error("%s", std::string(600, 'e').c_str());
    EXPECT_EQ(GetCapturedStdout(), "FEHLER: " + std::string(490, 'e') + "\n");
}

TEST_F(MessageLog, DisabledMessagesAndEmptyFormats)
{
    Disable_Messages();
    EXPECT_EQ(Put_Message("aus"), 0);
    EXPECT_EQ(Put_Error("aus"), 0);
    const int channel = Open_Message_Channel();
    Collect_Message("aus");
    EXPECT_EQ(Count_Channel_Messages(channel), 0);
    EXPECT_EQ(Show_Message_Channel(MESSAGE_LINE), 0);
    EXPECT_EQ(Ask_Message_Channel_Yes(), 0);
    Enable_Messages();
    EXPECT_EQ(Put_Message("%s", ""), 1);
    EXPECT_TRUE(line == std::vector<std::string>{""});
    line.clear();
    const char *empty = "";
    EXPECT_EQ(Put_Message(empty, 0), 0);
    EXPECT_EQ(Put_Message(nullptr), 0);
    EXPECT_TRUE(line.empty());
}

TEST_F(MessageLog, ChannelTableAndTitles)
{
    for (int i = 0; i < MESSAGE_CHANNELS; ++i)
        EXPECT_EQ(Open_Message_Channel(), i);
    EXPECT_EQ(Open_Message_Channel(), -1);
    Close_Message_Channel(4);
    EXPECT_EQ(Get_Current_Message_Channel(), 9); // closing keeps the current index
    EXPECT_EQ(Select_Message_Channel(4), 1);
    EXPECT_EQ(Select_Message_Channel(10), 2);
    EXPECT_EQ(Select_Message_Channel(-1), 2);
    EXPECT_EQ(Select_Message_Channel(3), 0);
    EXPECT_EQ(Get_Current_Message_Channel(), 3);
    EXPECT_EQ(Open_Message_Channel(), 4); // the lowest free one, made current
    EXPECT_EQ(Get_Current_Message_Channel(), 4);

    EXPECT_EQ(Set_Message_Channel_Title(10, "x"), 2);
    Close_Message_Channel(5);
    EXPECT_EQ(Set_Message_Channel_Title(5, "x"), 1);
    EXPECT_EQ(Set_Message_Channel_Title(4, std::string(300, 't').c_str()), 0);
    EXPECT_EQ(std::string(Get_Message_Channel_Title(4)), std::string(199, 't'));
    Close_Message_Channel(4);
    EXPECT_STREQ(Get_Message_Channel_Title(4), "");

    EXPECT_EQ(Count_Channel_Messages(10), 0);
    EXPECT_EQ(Count_Channel_Messages(5), 0);
    EXPECT_EQ(Set_Message_Channel_Symbol(3, 5), 3);
}

TEST_F(MessageLog, ShowOnStdoutKeepsLineFeedsAndTheDisplayMode)
{
    Open_Message_Channel();
    Collect_Message("^bErste Zeile");
    Collect_Message("Zweite Zeile");
    CaptureStdout();
    EXPECT_EQ(Show_Message_Channel(MESSAGE_STDOUT), 1);
    EXPECT_EQ(GetCapturedStdout(), "Erste Zeile\n\nZweite Zeile\n\n");
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_STDOUT);
}

TEST_F(MessageLog, ShowAsMessageBox)
{
    const int channel = Open_Message_Channel();
    Collect_Message("^b^2Nachweis nicht erf\x81llt");
    Collect_Message("Ausnutzung 1.2");
    Set_Message_Channel_Symbol(channel, 5);
    KVTScriptAnswer(7);
    // Without a window the library writes the box to standard output.
    CaptureStdout();
    EXPECT_EQ(Show_Message_Channel(MESSAGE_LINE), 7); // the box's result is passed on
    EXPECT_EQ(GetCapturedStdout(), "[Meldung]\nNachweis nicht erf\xC3\xBCllt\nAusnutzung 1.2\n");
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_LINE);
    // The box removed the line feeds in the stored lines themselves.
    EXPECT_STREQ(Get_Channel_Message(channel, 1), "Ausnutzung 1.2");
    CaptureStdout();
    Show_Message_Channel_At(channel, MESSAGE_STDOUT);
    EXPECT_EQ(GetCapturedStdout(), "Nachweis nicht erf\xC3\xBCllt\nAusnutzung 1.2\n");

    // Display mode 4 leaves the message mode at 4.
    CaptureStdout();
    Show_Message_Channel(MESSAGE_HINT);
    GetCapturedStdout();
    EXPECT_EQ(Get_Message_Mode(), MESSAGE_HINT);
    EXPECT_EQ(Show_Message_Channel_At(6, MESSAGE_LINE), 0); // a free channel shows nothing
}

TEST_F(MessageLog, AskChannel)
{
    Open_Message_Channel();
    Collect_Message("Ergebnisse l\x94schen?");
    CaptureStdout();
    KVTScriptAnswer(0);
    EXPECT_EQ(Ask_Message_Channel_Yes(), 0);
    EXPECT_EQ(Ask_Message_Channel_Yes(), 1); // unscripted: the default answer
    EXPECT_EQ(Ask_Message_Channel_No(), 0);
    std::string printed = GetCapturedStdout();
    EXPECT_NE(printed.find("Ergebnisse l\xC3\xB6schen?"), std::string::npos);
    // In mode 1 nobody is asked.
    Set_Message_Mode(MESSAGE_STDOUT);
    KVTScriptAnswer(1);
    EXPECT_EQ(Ask_Message_Channel(1), 0);
    EXPECT_EQ(KVTScriptPending(), 1);
    KVTScriptClear();
}

} // namespace
