/*
 * Builds the chain-info modal's object tree for both layouts through one function, Build, whose
 * withProducer flag picks sizes, positions and optional parts. Build resizes a ready dialog frame,
 * adds a ChainInfoModal to its root, then stores on that component the labels, pictures and tiles
 * it places, so the modal can fill them later without searching the tree. Row makes a titled strip
 * of tiles, and Line makes the small labels used throughout. Button callbacks reach the modal and
 * the tiles through handles that are tested on each press, not through raw references.
 */
#include <string>

#include "core/modals/dialog_frame_template.h"
#include "core/theme/palette.h"
#include "core/theme/theme.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "ui/chain_info/chain_info_modal.h"
#include "ui/chain_info/chain_info_templates.h"
#include "ui/ui_parts.h"

namespace {

constexpr glm::vec2 kWidePanel{960.0f, 500.0f};
constexpr glm::vec2 kNarrowPanel{700.0f, 400.0f};
constexpr float kTileSize = 70.0f;
// Centre-to-centre distance of the tiles, which leaves a gap of 6 between tiles 70 wide. Eight
// tiles span 7 * 76 + 70 = 602, which fits the row widths Build uses, 630 and 640. Raising the
// pitch or the tile count needs that sum checked again.
constexpr float kTilePitch = 76.0f;
constexpr int kTilesPerRow = 8;
constexpr float kRowHeight = 118.0f;
constexpr float kLeftColumn = 270.0f;
constexpr glm::vec2 kProducerPicture{96.0f, 96.0f};
constexpr glm::vec2 kVisitSize{200.0f, 56.0f};

// Makes a sentence label whose font size is `share` of the theme's sentence size. The minimum size
// is taken from the reduced size, not from the theme's, so with a share of 0.8 the label's lower
// limit is 0.48 of the sentence size.
engine::Label& Line(engine::Object& parent, const char* name, const theme::Box& box, const std::string& text,
                    float share) {
    engine::Label& label = theme::Text(parent, name, theme::TextRole::Sentence, box, text);
    label.style.size = theme::type::kSentenceSize * share;
    label.style.minSize = label.style.size * 0.6f;
    return label;
}

// A row of tiles under its title; the row's top edge at `top` below its parent's.
std::vector<engine::Handle<ChainItemTile>> Row(engine::Object& parent, const char* name, float width, float top,
                                               engine::Label** title) {
    // Boxes are placed by their centre, so half the height is added to reach the wanted top edge.
    // With top = 44 the centre lies at -103 and the row covers 44 to 162 below the parent's top.
    engine::Object& row = theme::Place(parent, name, {{width, kRowHeight}, {0, -top - kRowHeight * 0.5f}, {0.5f, 1}});
    engine::Label& heading = Line(row, "Title", {{width, 30}, {0, -15}, {0.5f, 1}}, "", 0.8f);
    heading.style.horizontal = engine::HorizontalAlign::Left;
    *title = &heading;
    std::vector<engine::Handle<ChainItemTile>> tiles;
    // Centres the strip on the row: -(8 - 1) * 76 / 2 = -266 for the first tile, and the last one
    // lands at +266.
    const float left = -(kTilesPerRow - 1) * kTilePitch * 0.5f;
    for (int i = 0; i < kTilesPerRow; ++i) {
        engine::Object& slot =
            theme::Place(row, "Tile " + std::to_string(i + 1), {glm::vec2(kTileSize), {left + i * kTilePitch, -22}});
        engine::Object& base = theme::Fill(slot, "Base");
        engine::UiImage& back = base.Add<engine::UiImage>();
        back.sprite = engine::SpriteRef("ui/panel_inset");
        back.type = engine::ImageType::Sliced;
        back.borderScale = 0.6f;
        back.raycastTarget = false;
        engine::Object& frame = theme::Fill(slot, "Selected");
        engine::UiImage& ring = frame.Add<engine::UiImage>();
        ring.sprite = engine::SpriteRef("ui/tab_on");
        ring.type = engine::ImageType::Sliced;
        ring.borderScale = 0.5f;
        ring.raycastTarget = false;
        engine::UiImage& picture = ui_parts::Picture(theme::Fill(slot, "Picture", 6.0f), "");
        engine::Object& question = theme::Place(slot, "Question", {{30, 30}, {-14, 14}, {1, 0}});
        ui_parts::Picture(question, "ui/icons/question");
        // A fully clear image gives the whole slot a surface to tap, since the plate and the ring
        // are both kept out of raycasts. ButtonScale sits on this same object.
        slot.Add<engine::UiImage>().color = glm::vec4(0.0f);
        ButtonScale& press = slot.Add<ButtonScale>();
        ChainItemTile& tile = slot.Add<ChainItemTile>();
        tile.image = &picture;
        tile.question = &question;
        tile.baseBg = &base;
        tile.selected = &frame;
        // The callback keeps a handle because it is stored in the button and may run when the tile
        // is gone; Get() is then tested before the tap is passed on.
        const engine::Handle<ChainItemTile> handle = &tile;
        press.onClick.push_back([handle] {
            if (ChainItemTile* t = handle.Get()) t->OnClickItem();
        });
        // Slots start hidden, so whoever fills the row has to switch on those it uses. The tile
        // and its callback are already wired by then.
        slot.SetActive(false);
        tiles.emplace_back(&tile);
    }
    return tiles;
}

// Both layouts get the first row, the found-in heading, the worth line and the two messages. Only
// the wide one gets the second row, the producer and the factory; in the narrow one the matching
// fields of ChainInfoModal keep their initial values, so code using them must allow for that.
engine::Object& Build(engine::World& world, const char* name, bool withProducer) {
    DialogFrame frame = BuildDialogFrame(world, name);
    const glm::vec2 size = withProducer ? kWidePanel : kNarrowPanel;
    frame.panel.transform().SetSizeDelta(size);
    frame.message.object().SetActive(false);
    ChainInfoModal& modal = frame.root.Add<ChainInfoModal>();
    HandFrame(modal, frame);
    modal.header = &frame.title;
    modal.defaultImage = "ui/icons/question";
    // The modal receives the same constant that places the slots, which keeps its idea of the
    // spacing equal to the real one.
    modal.tilePitch = kTilePitch;
    const engine::Handle<ChainInfoModal> handle = &modal;

    // The rows stand on the right of the wide layout and fill the narrow one.
    const float rowsWidth = withProducer ? size.x - kLeftColumn - 60.0f : size.x - 60.0f;
    // Wide: the rows are 960 - 270 - 60 = 630 across and centred at +125, so they run from -190 to
    // 440 in a panel that reaches 480 either side. Narrow: they are 640 across and centred at 0.
    const float rowsX = withProducer ? (kLeftColumn - 20.0f) * 0.5f : 0.0f;
    engine::Object& rows =
        theme::Place(frame.panel, "Rows", {{rowsWidth, size.y - 110.0f}, {rowsX, withProducer ? -55.0f : -90.0f}});
    engine::Label& description = Line(rows, "Description", {{rowsWidth, 34}, {0, -17}, {0.5f, 1}}, "", 0.8f);
    description.style.wrap = false;
    engine::Label* firstTitle = nullptr;
    modal.tiles = Row(rows, "Row1", rowsWidth, 44.0f, &firstTitle);
    modal.producerDescription = &description;
    modal.chainName = firstTitle;
    if (withProducer) {
        engine::Label* secondTitle = nullptr;
        // The second row begins below the first with a gap of 8: 44 + 118 + 8 = 170 from the top
        // of the rows' area.
        modal.tiles2 = Row(rows, "Row2", rowsWidth, 44.0f + kRowHeight + 8.0f, &secondTitle);
        modal.chainName2 = secondTitle;
        // The lookup goes by name, so this string has to match the one given to Row two lines
        // above.
        modal.secondRow = rows.Find("Row2");
    } else {
        // The label is still built and handed over in the narrow layout, so producerDescription is
        // set in both; it is only hidden.
        description.object().SetActive(false);
    }

    // What the shown item is found in, or what it is worth.
    const float leftX = withProducer ? -size.x * 0.5f + kLeftColumn * 0.5f + 24.0f : 0.0f;
    // The anchor changes with the layout: 70 below the top edge when wide, 110 above the bottom
    // edge when narrow. The title is empty in the narrow case.
    engine::Object& found =
        theme::Place(frame.panel, "FoundIn",
                     {{kLeftColumn, 30}, {leftX, withProducer ? -70.0f : 110.0f}, {0.5f, withProducer ? 1.0f : 0.0f}});
    Line(found, "Title", {{kLeftColumn, 30}}, withProducer ? "Found in" : "", 0.8f);
    modal.foundIn = &found;
    engine::Object& worth = theme::Place(frame.panel, "Worth", {{360, 70}, {0, 70}, {0.5f, 0}});
    engine::UiImage& worthPicture = ui_parts::Picture(theme::Place(worth, "Picture", {{64, 64}, {-120, 0}}), "");
    // The picture and the value text start hidden separately while their parent stays on, so each
    // has to be switched on by itself.
    worthPicture.object().SetActive(false);
    modal.foundInSprites.emplace_back(&worthPicture);
    engine::Label& worthText = Line(worth, "Value", {{220, 50}, {40, 0}}, "", 1.0f);
    modal.SecondaryMessage = &worthText;
    worthText.object().SetActive(false);
    // This message and the locked one below share one box, 40 above the bottom edge, so they are
    // alternatives: shown together they would print over each other.
    modal.noSpawnMsg = &Line(frame.panel, "NoSpawn", {{size.x - 80, 34}, {0, 40}, {0.5f, 0}},
                             "Nothing on the board makes this yet", 0.7f)
                            .object();
    modal.lockedMsg = &Line(frame.panel, "LockedMsg", {{size.x - 80, 34}, {0, 40}, {0.5f, 0}},
                            "Discover this item to learn where it comes from", 0.7f)
                           .object();

    if (withProducer) {
        // The producer block covers 110 to 270 below the panel's top. The factory block covers 10
        // to 210 above its bottom, which in a panel 500 high leaves 20 between them. A change to
        // either height has to keep that gap.
        engine::Object& left = theme::Place(frame.panel, "Producer", {{kLeftColumn, 160}, {leftX, -190.0f}, {0.5f, 1}});
        engine::Object& pictureAt = theme::Place(left, "Picture", {kProducerPicture, {-60, 10}});
        engine::UiImage& producerPicture = ui_parts::Picture(theme::Fill(pictureAt, "Image"), "");
        pictureAt.Add<engine::UiImage>().color = glm::vec4(0.0f);  // the whole square takes the tap
        ButtonScale& producerPress = pictureAt.Add<ButtonScale>();
        producerPress.onClick.push_back([handle] {
            if (ChainInfoModal* m = handle.Get()) m->OnClickProducer();
        });
        engine::Label& producerName = Line(left, "Name", {{150, 60}, {54, 10}}, "", 0.7f);
        modal.leftViewForSpawners = &left;
        modal.autoProducerSpawnerSprite = &producerPicture;
        modal.producerName = &producerName;

        engine::Object& factory =
            theme::Place(frame.panel, "Factory", {{kLeftColumn, 200}, {leftX, 110.0f}, {0.5f, 0}});
        engine::Object& buildingAt = theme::Place(factory, "Picture", {{150, 150}, {-60, 58}});
        engine::UiImage& buildingPicture = ui_parts::Picture(buildingAt, "");
        engine::Label& buildingName = Line(factory, "Name", {{120, 60}, {80, 60}}, "", 0.7f);
        theme::ThemedButton visit = theme::Button(factory, "Visit", theme::ButtonColor::Gold, {kVisitSize, {0, -52}});
        visit.label.style.size = theme::type::kButtonSize * 0.7f;
        visit.press.onClick.push_back([handle] {
            if (ChainInfoModal* m = handle.Get()) m->OnClickVisitButton();
        });
        modal.factoryContainer = &factory;
        modal.factoryImage = &buildingPicture;
        modal.factoryName = &buildingName;
        modal.visitText = &visit.label;
        modal.visitButtonImage = &visit.image;
    }

    theme::CloseButton(frame.panel, {-12, -12}, {1, 1}).onClick.push_back([handle] {
        if (ChainInfoModal* m = handle.Get()) m->CloseModal(true);
    });
    return frame.root;
}

}  // namespace

engine::Object& ChainInfoModal2Template(engine::World& world) {
    return Build(world, "ChainInfoModal2", true);
}

engine::Object& ChainInfoModalTemplate(engine::World& world) {
    return Build(world, "ChainInfoModal", false);
}
