/*
 * Feeds result codes to the I/O handler by hand, with no real file involved, and checks what it
 * remembers and which boxes it shows. A handler goes through Init, then any number of steps, then
 * Done, which puts the result back to -1. State must therefore be read before Done, while the
 * short write's message can be read only after it.
 */
#include <gtest/gtest.h>

#include "core/io_result_handler.h"
#include "core/text_file.h"
#include "core/trace.h"
#include "platform/scripted_messages.h"

using platform::ScopedScriptedMessages;

TEST(IOresultHandler, SuccessfulStepsAreTracedButShowNothing) {
  ScopedScriptedMessages script;
  StartTrace();
  tIOresultHandler io;
  io.Init("front.gem");
  io.Check(0, "Assign");
  io.Check(0, "Readln");
  EXPECT_FALSE(io.HasError());
  EXPECT_EQ(LastIOprocess(), "Readln");
  // The entry is looked up by its number, so an extra traced step before Readln could move it.
  EXPECT_EQ(TraceRingEntry(2), "I/O front.gem Readln");
  io.Done();
  EXPECT_TRUE(script->Texts().empty());
  EXPECT_EQ(io.IOresultValue, -1);
}

// The first failure decides the box, while the stored code and operation follow the latest
// failure: 2 is kept through the 0, then replaced by 100.
TEST(IOresultHandler, AFailureIsShownOnceAtTheStepThatFailed) {
  ScopedScriptedMessages script;
  tIOresultHandler io;
  io.Init("front.gem");
  io.Check(2, "Reset");
  io.Check(0, "Close");       // a later good step keeps the error
  io.Check(100, "Readln 7");  // a reader that reads on does not add a box per line
  EXPECT_TRUE(io.HasError());
  EXPECT_EQ(io.IOresultValue, 100);
  EXPECT_EQ(io.Operation, "Readln 7");
  io.Done();
  ASSERT_EQ(script->Messages().size(), 1u);
  const std::string first = script->Messages()[0];
  // Only the start is compared, because the current directory that follows depends on where the
  // test runs.
  EXPECT_EQ(first.rfind("I/O Error 2  File not found\nfront.gem\nOperation Reset\nCurrentDir=", 0), 0u) << first;
  EXPECT_EQ(script->log[0].kind, platform::MessageKind::Error);
}

// Record differs from Check in that no box appears, neither at once nor from Done.
TEST(IOresultHandler, AFailureTheCallerReportsItselfIsRecordedButNotShown) {
  ScopedScriptedMessages script;
  tIOresultHandler io;
  io.Init("front.gem");
  io.Record(2, "Assign");
  EXPECT_EQ(LastIOprocess(), "Assign");
  EXPECT_EQ(io.IOresultValue, 2);
  io.Done();
  EXPECT_TRUE(script->Texts().empty());
}

TEST(IOresultHandler, ShortBlockWriteIsReportedOnlyByDone) {
  ScopedScriptedMessages script;
  tIOresultHandler io;
  io.Init("run.bin");
  EXPECT_TRUE(io.CheckBlockWrite(512, 512, "Page 1"));
  EXPECT_EQ(LastIOprocess(), "BlockWrite");
  // Only 100 of 512 bytes went out, so the handler answers false and stores 300, its own code for
  // a full disk. The page name is kept for the message Done shows.
  EXPECT_FALSE(io.CheckBlockWrite(100, 512, "Page 2"));
  EXPECT_EQ(io.IOresultValue, 300);
  EXPECT_TRUE(script->Texts().empty());
  io.Done();
  EXPECT_EQ(script->Messages(),
            std::vector<std::string>{"IO error 300 in \"run.bin\".\nDisk Full doing BlockWrite while doing Page 2"});
}

TEST(IOresultHandler, DoneTwiceSaysTheHandlerIsNotInUse) {
  ScopedScriptedMessages script;
  tIOresultHandler io;
  io.Init("x");
  io.Done();
  io.Done();
  // The -1 in the text is the value the first Done left behind.
  EXPECT_EQ(script->Messages(), std::vector<std::string>{"IOresultHandler is not in use  IOresultValue= -1"});
}

// The last four pairs cover codes without a text, among them the gaps 153 and 155 and also 0,
// which gets the unknown text and not an empty one.
TEST(IOresultHandler, ErrorTexts) {
  const std::pair<int, const char*> cases[] = {
      {2, "File not found"},         {3, "Path not found"},          {4, "Too many open files"},
      {5, "File access denied"},     {100, "Disk read error"},       {101, "Disk write error"},
      {102, "File not assigned"},    {103, "File not open"},         {104, "File not open for input"},
      {105, "File not open for output"}, {106, "Invalid numeric format"}, {150, "Disk is write-protected"},
      {151, "Bad drive request struct length"}, {152, "Drive not ready"}, {154, "CRC error in data"},
      {156, "Disk seek error"},      {157, "Unknown media type"},    {158, "Sector not found"},
      {159, "Printer out of paper"}, {160, "Device write fault"},    {161, "Device read fault"},
      {162, "Hardware failure"},     {300, "Disk Full doing BlockWrite"}, {1, "Error number not known"},
      {153, "Error number not known"}, {155, "Error number not known"}, {0, "Error number not known"},
  };
  for (auto [number, text] : cases) EXPECT_EQ(tIOresultHandler::ErrorText(number), text) << number;
}

TEST(IOresultHandler, ARefusalSaidByTheFileLayerIsRecordedWithoutAnotherBox) {
  platform::ScopedScriptedMessages script;
  tIOresultHandler handler;
  handler.Init("big.gem");
  handler.Check(io_code::kRefused, "Reset");
  EXPECT_TRUE(handler.HasError());
  // A refusal counts as already shown, so even a different failure after it adds no box.
  handler.Check(io_code::kDiskReadError, "Readln");
  handler.Done();
  EXPECT_TRUE(script->Messages().empty());
}
