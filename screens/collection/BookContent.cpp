/*
 * Supplies the fixed content of the collection book: five named pages of six cards, each pairing a
 * 1-based level position with the picture to show. Positions rise without repeats from 1 on the
 * first page to 275 on the last. Callers share one read-only list, and the order of pages and
 * cards is simply the order written here.
 */
#include "screens/collection/BookContent.h"

namespace Ostrel::UI {

const std::vector<BookPage>& ShippedBook() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls copy nothing. A position used twice here would clash in an index keyed
    // by level.
    static const std::vector<BookPage> book = {
        {"First Finds",
         {
             {1, "sprites/levels/heart_done"},
             {6, "sprites/levels/star_done"},
             {11, "sprites/levels/ghost_done"},
             {15, "sprites/levels/envelope_done"},
             {21, "sprites/levels/apple_done"},
             {23, "sprites/levels/gem_done"},
         }},
        {"Home and Harbour",
         {
             {31, "sprites/levels/fish_done"},
             {33, "sprites/levels/snail_done"},
             {41, "sprites/levels/bell_done"},
             {42, "sprites/levels/cup_done"},
             {52, "sprites/levels/house_done"},
             {55, "sprites/levels/sailboat_done"},
         }},
        {"Wings and Wonders",
         {
             {61, "sprites/levels/cat_done"},
             {71, "sprites/levels/bird_done"},
             {81, "sprites/levels/rocket_done"},
             {94, "sprites/levels/butterfly_done"},
             {104, "sprites/levels/pine_done"},
             {116, "sprites/levels/flower_done"},
         }},
        {"Light and Luck",
         {
             {123, "sprites/levels/sun_done"},
             {133, "sprites/levels/castle_done"},
             {142, "sprites/levels/clover_done"},
             {154, "sprites/levels/lighthouse_done"},
             {162, "sprites/levels/dreamcatcher_done"},
             {180, "sprites/levels/web_done"},
         }},
        {"Far Voyages",
         {
             {181, "sprites/levels/dragonfly_done"},
             {200, "sprites/levels/turtle_done"},
             {205, "sprites/levels/compass_done"},
             {234, "sprites/levels/ferriswheel_done"},
             {260, "sprites/levels/snowflake_done"},
             {275, "sprites/levels/shipwheel_done"},
         }},
    };
    return book;
}

}  // namespace Ostrel::UI
