#include "tests/viewer/ViewerFixture.h"

#include <random>

namespace tests {
namespace {

using Life = ViewerFixture;

TEST_F(Life, TheScanPassesOverSystemAndHiddenFoldersAndPrefersTheCard)
{
    for (const char* path :
         {"a.jpg", "Alps/0/x.jpg", "Alps/mapdata/x.jpg", ".old/in/x.jpg", "SYSTEM/x.jpg", "Docs/x.png", "z.jpg"})
        Put(path, {});
    WriteFile(device.Stick() / "stick.bmp", Bmp({8, 8}, Plain(kBlue)));
    Open({"--usb", device.Stick()});
    EXPECT_TRUE(device.Shows("1/2", kPosition));
    OpenFolderList();
    for (int row = 0; const char* name : {"SDMMC", "0", "Alps", "Beach"})
        EXPECT_TRUE(device.Shows(name, Row(row++)));
    EXPECT_EQ(device.Look().Count(0xFFFFFF, Row(4)), 0);

    device.Key("F7");
    device.Ctl({"sd", "eject"});
    Reopen();
    EXPECT_TRUE(device.Shows("USB", kNames));
    EXPECT_EQ(Colour(kPreview), 'B');
}

TEST_F(Life, APulledCardGivesNoImagesWhateverIsGoingOn)
{
    const std::function<void()> kDoings[] = {[&] { device.Tap(kRight); }, [&] { device.Tap(kMiddle); },
                                             [&] { TapAndLoad(kMiddle); }, [&] { OpenFolderList(); }};
    Open();
    for (const auto& doing : kDoings) {
        doing();
        device.Ctl({"sd", "eject"});
        device.Advance(6000);
        device.Tap(kPreview);
        EXPECT_TRUE(device.Shows("NO images", kPreview));
        EXPECT_FALSE(device.Shows("Alps"));
        EXPECT_TRUE(IsOnMainScreen());

        device.InsertCard();
        device.Advance(kRescanTime + kLoadTime);
        EXPECT_EQ(Colour(kPreview), 'G');
    }
}

TEST_F(Life, WhatStaysInIsShownAgainWhenTheOtherStorageGoes)
{
    WriteFile(device.Stick() / "stick.bmp", Bmp({8, 8}, Plain(kBlue)));
    Open({"--usb", device.Stick()});
    device.Ctl({"usb", "eject"});
    EXPECT_TRUE(device.Shows("NO images", kPreview));
    device.Advance(kRescanTime + kLoadTime);
    EXPECT_EQ(Colour(kPreview), 'R');

    device.InsertStick();
    device.Advance(kRescanTime + kLoadTime);
    device.Ctl({"sd", "eject"});
    device.Advance(kRescanTime + kLoadTime);
    EXPECT_TRUE(device.Shows("USB", kNames));
    EXPECT_EQ(Colour(kPreview), 'B');
}

TEST_F(Life, AnArrivalDropsTheRunningLoadAndRefillsAnOpenList)
{
    Open();
    device.Tap(kDown);
    device.InsertStick();
    TapAndLoad(kUp);
    EXPECT_NE(Colour(kPreview), 'W');
    device.Advance(kRescanTime);
    EXPECT_TRUE(device.Shows("1 red.jpg", kNames));

    OpenFolderList();
    Put("Coast/a.jpg", {});
    device.Post("QV_JPEG", WM_DEVICECHANGE, DBT_DEVICEARRIVAL);
    device.Key("DOWN");
    device.Tap(Row(1));
    device.Advance(kRescanTime);
    EXPECT_TRUE(device.Shows("Coast", Row(2)));
}

TEST_F(Life, AnExitWaitsForTheLoadAndRemembersTheFolder)
{
    Open();
    device.Tap(kDown);
    device.Ctl({"post", "QV_JPEG", "WM_VIEWER_EXIT", "0", "0"});
    device.Advance(kLoadTime - 1);
    EXPECT_TRUE(device.Runs("Viewer"));
    device.Advance(1);
    EXPECT_FALSE(device.Runs("Viewer"));
    EXPECT_EQ(device.Registry().GetNumber(u"HKCU\\Software\\QV\\Viewer\\data", u"hwnd"), 0);

    Reopen();
    EXPECT_EQ(Colour(kPreview), 'W');
    device.Tap(kUp);
    device.Key("F7");
    device.Ctl({"sd", "eject"});
    EXPECT_FALSE(device.Runs("Viewer"));
    EXPECT_EQ(Saved().lastFolder, u"Alps");
}

TEST_F(Life, ASecondStartBringsTheFirstToTheFront)
{
    device.Install("Witness", device.System() / "Ostrel.exe");
    Open();
    device.Start("Puppet", "caption=`USB_connection");
    device.Advance(1000);
    EXPECT_EQ(device.Foreground(), "Viewer");

    device.Start("Puppet", R"(caption=Menu publish=Software\QV\Homedeck\data)");
    device.Post("QV_JPEG", UM_SHOW_WINDOW, 0);
    device.Start("Viewer");
    EXPECT_THAT(device.Log(), HasSubstr("Menu: 1249 0 0"));
    EXPECT_THAT(device.Log(), HasSubstr("witness: []"));
    EXPECT_EQ(device.ProcessIds("Viewer").size(), 1);
    EXPECT_EQ(Colour(kPreview), 'R');
}

TEST_F(Life, NoOrderOfMessagesAndStorageEventsBreaksIt)
{
    Open();
    std::minstd_rand random(1);
    const auto below = [&](unsigned limit) { return static_cast<unsigned>(random() % limit); };
    for (int event = 0; event < 2000; ++event) {
        const unsigned kind = below(100);
        if (kind < 55)
            device.Post("QV_JPEG", viewer::UM_VIEWER_LOAD + below(22), below(6));
        else if (kind < 80)
            device.Post("QV_JPEG", WM_KEYDOWN, kind < 60 ? VK_RETURN : VK_LEFT + below(4), 1);
        else if (kind < 82)
            device.Post("QV_JPEG", WM_DEVICECHANGE, below(4) ? DBT_DEVICEARRIVAL : DBT_DEVICEREMOVECOMPLETE);
        else
            device.Advance(static_cast<int>(below(3000)));
    }
    device.InsertCard();
    device.Advance(kRescanTime + kLoadTime);
    device.Post("QV_JPEG", viewer::UM_VIEWER_SHOW_MAIN);
    device.Advance(3 * kLoadTime);
    EXPECT_TRUE(IsOnMainScreen());
    EXPECT_THAT("RGB", HasSubstr(std::string(1, Colour(kPreview))));
}

}
}
