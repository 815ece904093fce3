// SPDX-License-Identifier: GPL-3.0-or-later
#include "races/nimet.h"

#include <iterator>
#include <string_view>

namespace ulvera {
namespace {

// First parts of elf-like names.
constexpr std::string_view alut[] = {
    "Aear", "Aglar", "Annu", "Anor", "Bara", "Beleg", "Bre", "Calad", "Celeb", "Con", "Cú",
    "Curunír", "Dagor", "Draug", "Drú", "Dún", "Edhel", "Eithel", "El", "Eryn", "Falas", "Galad",
    "Gil", "Glam", "Glor", "Gul", "Gwae", "Gwath", "Hal", "Hir", "Lar", "Ithil", "Las", "Mal",
    "Menel", "Min", "Mith", "Mor", "Naur", "Nen", "Nim", "Palan", "Ro", "Thoron", "Waith",
};

// Second parts, joined to a first part without a blank.
constexpr std::string_view loput[] = {
    "adan", "aiglin", "amon", "atar", "bar", "barad", "bor", "dan", "degil", "dir", "dol", "dor",
    "edain", "fin", "galad", "dring", "lor", "gon", "gul", "hen", "hir", "ian", "iel", "ion", "las",
    "magor", "mellon", "mîr", "n", "on", "ril", "rist", "sarn", "thoniel", "ui", "vagor",
};

// Dwarf names; Thjófr twice, so it comes up twice as often.
constexpr std::string_view kaapiot[] = {
    "Andvari", "Ann", "Aust", "Bal", "Bard", "Bifurr", "Blain", "Bofurr", "Bombur", "Bori", "Brand",
    "Brim", "Dainn", "Dolg", "Dori", "Dufr", "Durinn", "Dwalinn", "Eiken", "Farin", "Fili",
    "Fimbul", "Fithr", "Flói", "Forn", "Fráegi", "Frar", "Frosti", "Fund", "Grand", "Gim", "Ginnar",
    "Glo", "Gro", "Hannarr", "Hepti", "Hor", "Horn", "Jari", "Kili", "Litr", "Lofars", "Lóni",
    "Maeztr", "Mim", "Mót", "Náli", "Nar", "Nithi", "Nipingr", "Nóri", "Norhtri", "Nyi", "Nyráthr",
    "Oinn", "Onarr", "Ori", "Skjald", "Sognir", "Suthri", "Thekkr", "Thjófr", "Thjófr", "Thorinn",
    "Thráinn", "Thrasir", "Thror", "Vargr", "Vaestri", "Viggr", "Vind", "Virfir", "Vitr",
};

// Everybody else. Some names appear twice on purpose.
constexpr std::string_view yleiset[] = {
    "Abbey", "Ace", "Admer", "Aldrich", "Allright", "Alvar", "Applegate", "Adlam", "Armstrong",
    "Arrowsmith", "Arthur", "Ashburner", "Atteridge", "Attwood", "Backhouse", "Baggett", "Baker",
    "Ball", "Balston", "Banks", "Bargate", "Barleyman", "Barrow", "Bateman", "Baxter", "Beard",
    "Beck", "Beech", "Bellman", "Benbow", "Bench", "Bent", "Berwick", "Bestman", "Binder", "Bird",
    "Blackbird", "Blackstock", "Cane", "Coleman", "Darling", "Drinkwell", "Edgar", "Eliot",
    "Fairfax", "Fieldhouse", "Duke", "Gooday", "Greenhill", "Greet", "Hazel", "Hoggard", "Issard",
    "Kellog", "Law", "Manship", "Nodder", "Oswald", "Oxer", "Pay", "Peppercorn", "Pile", "Piper",
    "Powell", "Ram", "Raven", "Readman", "Reaper", "Redway", "Ripper", "Root", "Rusher", "Saffell",
    "Saltman", "Sawyer", "Seavers", "Seedman", "Shard", "Sheriff", "Sherlock", "Short", "Skillman",
    "Smallbone", "Smith", "Snowball", "Stack", "Startup", "Sword", "Tapper", "Theobald", "Thatcher",
    "Thorn", "Thrush", "Tout", "Trueman", "Underwood", "Wagstaff", "Walters", "Westgate", "Wham",
    "Whatman", "Wheeler", "Whitbread", "Widdows", "Wildgoose", "Wildboar", "Winder", "Wiseman",
    "Wolf", "Wyman", "Yapp", "Yatman", "Chapman", "Clayman", "Conner", "Cook", "Copper", "Crane",
    "Crummack", "Cutbush", "Dale", "Darker", "Dearman", "Dell", "Drake", "Drawer", "Dunward",
    "Dyster", "Abbot", "Ace", "Ackerman", "Acland", "Ackroyd", "Agate", "Alaway", "Albright",
    "Aldwy", "Allday", "Allgrim", "Allston", "Alwin", "Amoore", "Anger", "Arkwright", "Arneway",
    "Ashwin", "Atberry", "Athelstan", "Athersmith", "Athill", "Athol", "Athorn", "Atread", "Attoc",
    "Attenborough", "Attwater", "Ayling", "Aylmer", "Bain", "Baldree", "Bean", "Beater", "Berner",
    "Berry", "Bigger", "Billiter", "Birch", "Bismire", "Blackden", "Blader", "Bliss", "Blood",
    "Blower", "Bode", "Bolt", "Bond", "Booth", "Borer", "Bostel", "Bourne", "Bowrick", "Box",
    "Bradd", "Brake", "Brasier", "Brear", "Brewer", "Bridge", "Brigg", "Broadhead", "Brothers",
    "Brown", "Buck", "Budd", "Bugg", "Bull", "Bullock", "Byars", "Bywater", "Bywood", "Cake",
    "Calf", "Capper", "Carslake", "Cartwright", "Chadd", "Cheeseman", "Clapp", "Clee", "Cliff",
    "Clinker", "Cobb", "Codman", "Coe", "Combe", "Coney", "Conner", "Corp", "Corser", "Cory",
    "Cote", "Crabb", "Crabtree", "Craft", "Cragg", "Crane", "Crand", "Crease", "Crocker", "Crow",
    "Crundall", "Culf", "Culverhouse", "Cutteridge", "Dams", "Darwin", "Day", "Death", "Deekes",
    "Delf", "Diffor", "Dingle", "Diplock", "Dolittle", "Dove", "Down", "Drake", "Dreng", "Drinkale",
    "Dungate", "Eames", "Earl", "Earnshaw", "Eastbrook", "Eastwood", "Edge", "Elgood", "Elm",
    "Elvey", "Everard", "Fagg", "Fairbeard", "Farnall", "Farthing", "Faugh", "Fawke", "Fearnside",
    "Feather", "Fielder", "Firbank", "Fishlock", "Flexer", "Flint", "Floater", "Floodgate", "Foale",
    "Ford", "Forward", "Fox", "Frederic", "Freeborn", "Freelove", "Frewen", "Friend", "Frost",
    "Froud", "Fry", "Furr", "Furse", "Gaiter", "Gale", "Galling", "Garey", "Garlick", "Garman",
    "Garraway", "Garth", "Gater", "Gatward", "Gavin", "Gawler", "Geldard", "Gildersleeve",
    "Gillebrank", "Gladden", "Gladman", "Glassman", "Glew", "Glide", "Godbeer", "Godwin", "Golden",
    "Goldhawk", "Goldsmith", "Golightly", "Goodale", "Goodenough", "Gooderham", "Goodfellow",
    "Gossip", "Gotobed", "Grave", "Gray", "Green", "Gripp", "Grout", "Gubell", "Hackwood", "Hagan",
    "Haim", "Hale", "Halfnight", "Hallward", "Halstead", "Halter", "Ham", "Hammer", "Hard",
    "Hardwick", "Hare", "Harfoot", "Harold", "Harper", "Hart", "Harwin", "Haslock", "Hatch",
    "Hathaway", "Hattrick", "Havelock", "Hawk", "Haycroft", "Hayhurst", "Hedge", "Helm", "Hemming",
    "Herald", "Herd", "Herrick", "Hide", "Hill", "Hole", "Hollow", "Holyman", "Hone", "Hook",
    "Horscraft", "Hound", "Hubert", "Hull", "Humphrey", "Hunt", "Hurlin", "Icemonger", "Iddon",
    "Inchbald", "Ingall", "Inger", "Inman", "Ironside", "Ivor", "Jernegan", "Keat", "Keeble",
    "Keep", "Kelman", "Kenward", "Kerrich", "Kid", "Kinman", "Kipps", "Knape", "Kneller", "Knife",
    "Ladd", "Lake", "Landseer", "Lane", "Lang", "Lark", "Latter", "Lowson", "Luff", "Lymburner",
    "Madder", "Makepeace", "Malthouse", "Mann", "Maples", "Marshman", "Matter", "Merriman",
    "Metcalf", "Midnight", "Milk", "Millhouse", "Minter", "Mitchel", "Moneypenny", "Moorwood",
    "Moreland", "Moss", "Mouth", "Muddleman", "Mule", "Naylor", "Needler", "Netherwood", "Newey",
    "Niker", "Norgate", "Norman", "Nothard", "Nutman", "Oak", "Odam", "Oldacre", "Oldman",
    "Orchard", "Orr", "Osborn", "Osgood", "Overbeck", "Overy", "Owlett", "Oxlade", "Paw", "Peacock",
    "Perrier", "Plowman", "Pond", "Pooley", "Powell", "Pratt", "Proudfoot", "Raven", "Rawbone",
    "Rea", "Reeve", "Restler", "Ridler", "Rimer", "Roughead", "Rover", "Rudd", "Ruffet", "Rust",
    "Rycroft", "Ryland", "Sacker", "Saltern", "Samways", "Sandell", "Schofield", "Seaborn", "Shad",
    "Shakelance", "Sheldrake", "Shinner", "Shorthose", "Shrubb", "Sidey", "Silk", "Silverlock",
    "Singer", "Skinner", "Slade", "Slaughter", "Snake", "Snel", "Soper", "Spare", "Spark",
    "Sparrowhawk", "Spinner", "Stakes", "Stallwood", "Staple", "Stark", "Starling", "Steel",
    "Stick", "Stone", "Storm", "Storr", "Stringfellow", "Stump", "Swallow", "Swan", "Sweatman",
    "Swift", "Sykes", "Tankard", "Tate", "Tazelaar", "Tee", "Tegg", "Thede", "Thick", "Thin",
    "Thorogood", "Thory", "Thrasher", "Threadgold", "Throssell", "Thurgood", "Thurkil", "Tigar",
    "Tinker", "Todhunter", "Tolman", "Tooley", "Tough", "Toward", "Trendall", "Truce", "Truebody",
    "Tuck", "Tumman", "Turnpenny", "Twiceaday", "Twine", "Ulph", "Underhill", "Underwood",
    "Unthank", "Unwin", "Upright", "Wade", "Waghorn", "Wain", "Waithman", "Walker", "Wallraven",
    "Ward", "Wasp", "Watcher", "Webb", "Webster", "Welcome", "Wellbeloved", "Wells", "Whistlecraft",
    "Whitehead", "Wickfield", "Wigman", "Wild", "Willgrass", "Willow", "Wine", "Woodey", "Woolfrey",
    "Woolven", "Wortman", "Wren", "Wright", "Wyber", "Wyborn", "Yard", "Yate", "Yea", "Yonwin",
    "Young", "Youngman",
};

// Each list's length must equal its constant, so adding or removing a name without changing the
// constant stops the build; duplicates count like any other entry.
static_assert(std::size(alut) == haltia_alkuja);
static_assert(std::size(loput) == haltia_loppuja);
static_assert(std::size(kaapiot) == kaapionimia);
static_assert(std::size(yleiset) == yleisnimia);

// Copies name i of a plain array into slot i+1 of its stored list: alut[0] lands in
// haltia_alut[1].
template <std::size_t N, std::size_t M>
void siirra(std::array<Teksti<20>, N>& lista, const std::string_view (&nimet)[M]) {
  // The stored list has exactly one slot more than there are names, so the copy stops at its last
  // slot and no slot after 0 is left empty.
  static_assert(N == M + 1);
  // Slot 0 is never written here and keeps what the default-constructed Nimilistat gave it.
  for (std::size_t i = 0; i < M; ++i) lista[i + 1] = Teksti<20>{nimet[i]};
}

}  // namespace

// Builds the four stored lists from the arrays above; repeated names are copied like any other
// entry, so a doubled name is drawn twice as often.
Nimilistat alustaNimet() {
  // Starts default-constructed; only slots 1..M of each list are overwritten afterwards.
  Nimilistat listat;
  // The four lists are separate, so the order of these calls does not matter.
  siirra(listat.haltia_alut, alut);
  siirra(listat.haltia_loput, loput);
  siirra(listat.kaapionimet, kaapiot);
  siirra(listat.yleisnimet, yleiset);
  return listat;
}

}  // namespace ulvera
