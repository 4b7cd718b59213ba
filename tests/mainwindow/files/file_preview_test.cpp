// The file previews: a folder's files of one kind with their dates, descriptions and
// notes, and the geometry preview's dialog driven as a user would.

#include <QApplication>
#include <algorithm>
#include <filesystem>

#include "core/filename_history.h"
#include "mainwindow/files/file_preview.h"
#include "mainwindow/files/forms/file_preview_forms.h"
#include "tests/mainwindow/support/main_window_fixture.h"
#include "tests/support/form_driver.h"

using testing_support::MainWindowTest;
using testing_support::TestCar;
using testing_support::WriteWholeFile;

namespace {

// Writes small files into the fixture's folder and checks the lines that ListPreviewFiles and
// ReadPreviewFileHead give for them, then drives the preview form itself. Listing builds the
// request that the listing tests pass in, and Stamp the heading line expected for a listed file.
// Where a file's notes are listed, the expected lines close with this row of 57 equals signs.
// Questions and errors land in the fixture's message log, so the tests can tell a silent listing
// from one that spoke.
const std::string kNotesEnd(57, '=');

class FilePreviewTest : public MainWindowTest {
protected:
  // Whether notes are wanted comes from PreviewShowsNotes, so the tests follow the program's own
  // rule for each kind instead of a flag chosen here.
  tPreviewListing Listing(const std::string& kind, tPreviewDialog dialog = tPreviewDialog::Geometry) {
    return {dialog, folder.Path().string(), kind, "*", PreviewShowsNotes(kind)};
  }
  // Takes the date from the file on disk, so the file must already be written, and the name must
  // be spelled as it is there.
  std::string Stamp(const std::string& name) { return name + "  " + FileDateTimeText(folder.File(name)); }
};

}  // namespace

TEST_F(FilePreviewTest, AFolderOfGeometryFilesIsListedWithDescriptionsAndNotesUpToThePoints) {
  // The line "1 2 3" stands before the notes mark and is skipped. Of the notes, the line of spaces
  // and the empty one are dropped, and VEMO_POINT3 ends them, so "after points" must not appear.
  WriteWholeFile(folder.File("b.gem"), "VEMO_GEM_FILE_06 Second car\r\n1 2 3\r\n|NOTES\r\nshimmed 2 mm\r\n   \r\n\r\n"
                                       "new springs\r\nVEMO_POINT3 x\r\nafter points\r\n");
  WriteWholeFile(folder.File("a.GEM"), "VEMO_GEM_FILE_06 First car\r\n");
  WriteWholeFile(folder.File("other.pth"), "VEMO_PTH_FILE_01 a path\r\n");
  // Starts at a value no listing can give, so a count left unset would show.
  int count = -1;
  const std::vector<std::string> lines = ListPreviewFiles(Listing("GEM"), count);
  EXPECT_EQ(count, 2);
  // b.gem was written first, yet a.GEM leads: the order goes by name, and the case of the
  // extension does not matter. a.GEM has no notes and so gets no closing row.
  const std::vector<std::string> expected = {
      "---- Start Preview at \"" + folder.Path().string() + "/*.GEM\".",
      "", Stamp("a.GEM"), "First car",
      "", Stamp("b.gem"), "Second car", "shimmed 2 mm", "new springs", kNotesEnd};
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(messages->Texts().empty());
}

TEST_F(FilePreviewTest, KindsListWhatTheirFilesHold) {
  int count = -1;
  // An empty folder lists only the start line.
  EXPECT_EQ(ListPreviewFiles(Listing("FIX"), count).size(), 1u);
  EXPECT_EQ(count, 0);

  // For this kind the line after the header counts too: its 2 is listed as "Left side only".
  WriteWholeFile(folder.File("left.fix"), "VEMO_FIX_FILE_01 Left jig\r\n 2 more\r\n|NOTES\r\nnote\r\n");
  EXPECT_EQ(ReadPreviewFileHead(Listing("FIX"), folder.File("left.fix")),
            (std::vector<std::string>{"Left jig", "Left side only", "note", kNotesEnd}));
  // A map lists no notes; the other preview lists every line after the mark, blanks too.
  WriteWholeFile(folder.File("track.map"), "VEMO_MAP_FILE_02 Track\r\n|NOTES\r\nnote\r\n");
  // The Vemo dialog puts the header's version before the description, so _02 becomes "Version 2";
  // the geometry dialog leaves it out.
  EXPECT_EQ(ReadPreviewFileHead(Listing("MAP", tPreviewDialog::Vemo), folder.File("track.map")),
            std::vector<std::string>{"Version 2 Track"});
  WriteWholeFile(folder.File("ride.pth"), "VEMO_PTH_FILE_01 Ride\r\n|NOTES\r\nnote\r\n\r\nend\r\n");
  EXPECT_EQ(ReadPreviewFileHead(Listing("PTH", tPreviewDialog::Vemo), folder.File("ride.pth")),
            (std::vector<std::string>{"Version 1 Ride", "note", "", "end", kNotesEnd}));

  EXPECT_EQ(PreviewCaption(tPreviewDialog::Geometry, "FIX"), "Geometry Fixture File Preview");
  EXPECT_EQ(PreviewCaption(tPreviewDialog::Vemo, "PRP"), "Zep Plots File Preview");
  // A kind without a caption of its own falls back to N/A.
  EXPECT_EQ(PreviewCaption(tPreviewDialog::Vemo, "DYN"), "N/A File Preview");
}

TEST_F(FilePreviewTest, FilesOfAnotherKindAreListedAsSuchWithoutAQuestion) {
  for (int k = 1; k <= 6; ++k) WriteWholeFile(folder.File("foreign" + std::to_string(k) + ".gem"), "Not ours\r\n");
  WriteWholeFile(folder.File("old.gem"), "VEMO_GEM_FILE_00 Old car\r\n");
  // This header has the program's mark but names another kind, so it gets the "not the expected
  // version" line, not the one for the six foreign files.
  WriteWholeFile(folder.File("path.gem"), "VEMO_PTH_FILE_01 A path\r\n");
  // The three bytes are the UTF-8 byte order mark; the header behind them must still be
  // recognised.
  WriteWholeFile(folder.File("marked.gem"), "\xEF\xBB\xBFVEMO_GEM_FILE_06 Saved by an editor\r\n");
  int count = -1;
  const std::vector<std::string> lines = ListPreviewFiles(Listing("GEM"), count);
  // Files that are not accepted count as well: 6 foreign, 1 old, 1 path and 1 marked make 9.
  EXPECT_EQ(count, 9);
  EXPECT_TRUE(messages->log.empty());  // not a question for each foreign file
  const auto listed = [&lines](const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
  };
  EXPECT_EQ(listed("This is not a current Vemo file"), 6);
  EXPECT_EQ(listed("This is not the expected version \"GEM_FILE\" file"), 1);
  EXPECT_EQ(listed("Old car"), 1);
  EXPECT_EQ(listed("Saved by an editor"), 1);
}

TEST_F(FilePreviewTest, AFileIsReadOnlyAsFarAsItsListingGoes) {
  // Behind the points block's closing keyword, or behind a header whose notes are not
  // listed, millions of lines are never read: no refusal, no time.
  const std::string tail(3 << 20, '\n');
  // The tail is 3 << 20, or 3,145,728 line feeds. That keeps both files under the 4 MB limit, so
  // their size alone cannot cause a refusal.
  WriteWholeFile(folder.File("long.gem"), "VEMO_GEM_FILE_06 Car\r\n|NOTES\r\nnote\r\nVEMO_POINT3\r\n" + tail);
  WriteWholeFile(folder.File("long.map"), "VEMO_MAP_FILE_02 Track\r\n" + tail);
  EXPECT_EQ(ReadPreviewFileHead(Listing("GEM"), folder.File("long.gem")),
            (std::vector<std::string>{"Car", "note", kNotesEnd}));
  EXPECT_EQ(ReadPreviewFileHead(Listing("MAP", tPreviewDialog::Vemo), folder.File("long.map")),
            std::vector<std::string>{"Version 2 Track"});
  EXPECT_TRUE(messages->log.empty());
  // A file larger than any of the kinds listed is said once, and nothing of it is listed.
  WriteWholeFile(folder.File("huge.gem"), "VEMO_GEM_FILE_06 Car\r\n" + std::string(5 << 20, 'x'));
  // 5 << 20 is 5,242,880 characters, past the limit. Even the valid header is left out of the
  // result.
  EXPECT_TRUE(ReadPreviewFileHead(Listing("GEM"), folder.File("huge.gem")).empty());
  ASSERT_EQ(messages->Messages().size(), 1u);
  EXPECT_NE(messages->Messages()[0].find("is larger than 4 MB"), std::string::npos);
}

TEST_F(FilePreviewTest, ThePreviewListsTheFolderAndComparesAPickedFileWithTheCurrentOne) {
  std::filesystem::copy_file(TestCar("double_aarm_front.gem"), folder.File("front.gem"));
  tGeometryUnit current;
  current.Init(false);
  ASSERT_TRUE(current.ReadGeometryFile(TestCar("macpherson_front.gem"), false));

  TGeoPreviewForm form;
  form.PreviewDir = folder.Path().string();
  form.CompareEnabled = true;
  // The form owns this record, built from the file read above.
  form.CompareRecord = std::make_unique<TSuspensionGeometryRecord>(current.Geometry());
  // The script has to exist before ShowModal, which does not return until the dialog closes; the
  // click on Done at its end closes it.
  testing_support::ScopedFormScript script([&](QDialog&) {
    EXPECT_EQ(form.CountLabel->text().toStdString(), "1 files");
    EXPECT_TRUE(form.CompareButton->isVisible());
    const auto lines = form.Lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2].rfind("front.gem  ", 0), 0u);
    form.PreviewListBox->item(2)->setSelected(true);
    EXPECT_EQ(form.CompareLabel->text().toStdString(), "Compare front.gem");
    const int before = form.PreviewListBox->count();
    form.CompareButton->click();
    EXPECT_GT(form.PreviewListBox->count(), before);  // the differences of a strut and an A-arm car
    form.DoneButton->click();
  });
  platform::ShowModal(form);
  EXPECT_EQ(form.windowTitle().toStdString(), "Geometry File Preview of " + current.GetFileName());
  current.Done();
}
