"""What the cats, items and machines of stage 1 are, in English.

These are the meanings behind the text ids the tables reference; the
localization table holds the real texts in the four languages. Suggested
English names come first, then what the text is about.
"""

# level -> (suggested name, description, (part N, part R, part SR))
CATS = {
    1: ("Little Mew", "a tiny kitten that has only just opened its eyes",
        ("Bell Collar", "Ribbon Bow", "Baby Bonnet")),
    2: ("Tabby", "a striped kitten that loves chasing its own tail",
        ("Striped Scarf", "Fish Hairclip", "Sailor Cap")),
    3: ("Ginger", "an orange cat with a sunny mood",
        ("Leaf Collar", "Sunflower", "Straw Hat")),
    4: ("Tuxedo", "a black-and-white cat that is always dressed for dinner",
        ("Bow Tie", "Monocle", "Top Hat")),
    5: ("Calico", "a lucky cat with three colours in its fur",
        ("Lucky Charm", "Flower Crown", "Kimono Sash")),
    6: ("Siamese", "an elegant cat that talks a lot",
        ("Pearl Necklace", "Silk Fan", "Jewelled Tiara")),
    7: ("Persian", "a very fluffy cat that wants to be brushed all day",
        ("Velvet Ribbon", "Golden Comb", "Royal Cushion")),
    8: ("Maine Coon", "a gentle giant with a huge bushy tail",
        ("Plaid Scarf", "Trapper Hat", "Wooden Snowshoes")),
    9: ("Scottish Fold", "a round-eyed cat with folded ears",
        ("Tartan Beret", "Bagpipe", "Kilt")),
    10: ("Sphynx", "a hairless cat that always wears a sweater",
         ("Knitted Sweater", "Jewelled Collar", "Golden Ankh")),
    11: ("Bengal", "a wild-looking jungle cat",
         ("Jungle Leaf", "Explorer Hat", "Binoculars")),
    12: ("Ragdoll", "a cat that goes limp with happiness when it is held",
         ("Patchwork Heart", "Button Brooch", "Teddy Bear")),
    13: ("Chef Cat", "a cat that cooks the best fish soup in town",
         ("Apron", "Chef's Hat", "Golden Ladle")),
    14: ("Sailor Cat", "a cat that knows every knot",
         ("Anchor Badge", "Captain's Hat", "Ship's Wheel")),
    15: ("Painter Cat", "a cat that only paints portraits of fish",
         ("Paintbrush", "Beret", "Colour Palette")),
    16: ("Knight Cat", "the sworn protector of the yarn ball",
         ("Small Shield", "Plumed Helmet", "Knight's Sword")),
    17: ("Ninja Cat", "a cat that lands silently, always on its feet",
         ("Headband", "Shuriken", "Ninja Mask")),
    18: ("Pirate Cat", "a cat searching for the legendary golden tuna",
         ("Eye Patch", "Pirate Hat", "Treasure Map")),
    19: ("Wizard Cat", "a cat that casts spells with a wave of its tail",
         ("Star Wand", "Pointed Hat", "Spell Book")),
    20: ("Astronaut Cat", "the first cat on the moon",
         ("Mission Patch", "Space Helmet", "Jetpack")),
    21: ("Samurai Cat", "a cat of honour, courage and catnip",
         ("Battle Fan", "Kabuto Helmet", "Katana")),
    22: ("Detective Cat", "a cat that solves every mystery",
         ("Magnifying Glass", "Deerstalker Hat", "Case Notebook")),
    23: ("Rock Star Cat", "a cat that plays the guitar with its claws",
         ("Star Sunglasses", "Electric Guitar", "Leather Jacket")),
    24: ("Fairy Cat", "a cat that sprinkles stardust while it purrs",
         ("Flower Ring", "Fairy Wings", "Magic Dust")),
    25: ("Cowboy Cat", "a cat that rounds up the mice at sunset",
         ("Bandana", "Cowboy Hat", "Lasso")),
    26: ("Pharaoh Cat", "a cat that rules the sands of the Nile",
         ("Scarab Amulet", "Pharaoh Headdress", "Golden Sceptre")),
    27: ("Viking Cat", "a cat that sails the cold seas for herring",
         ("Fur Cape", "Horned Helmet", "Round Shield")),
    28: ("Robot Cat", "a mechanical cat that runs on fish oil",
         ("Antenna", "Gear Heart", "Rocket Boots")),
    29: ("Mermaid Cat", "half cat, half fish and all charm",
         ("Seashell", "Pearl Crown", "Trident")),
    30: ("Dragon Cat", "a cat that breathes a warm and cosy fire",
         ("Dragon Scale", "Dragon Horns", "Dragon Wings")),
    31: ("Phoenix Cat", "a cat that rises again after every nap",
         ("Flame Feather", "Fire Crown", "Phoenix Wings")),
    32: ("Unicorn Cat", "a cat whose horn glows with rainbow light",
         ("Rainbow Ribbon", "Unicorn Horn", "Cloud Cushion")),
    33: ("Lion King Cat", "the king of all cats",
         ("Royal Medal", "King's Crown", "Royal Cape")),
    34: ("Snow Spirit Cat", "a cat that leaves frosty paw prints",
         ("Snowflake", "Ice Crown", "Frost Staff")),
    35: ("Thunder Cat", "a cat whose purr sounds like thunder",
         ("Lightning Bolt", "Storm Cloud", "Thunder Hammer")),
    36: ("Moon Cat", "a cat that guards everyone's dreams at night",
         ("Crescent Pin", "Moon Tiara", "Night Cloak")),
    37: ("Sun Cat", "a cat as warm as a sunny windowsill",
         ("Sun Medal", "Sun Halo", "Sun Sceptre")),
    38: ("Star Cat", "a cat born from a falling star",
         ("Star Earring", "Star Crown", "Comet Tail")),
    39: ("Galaxy Cat", "a cat that carries a whole galaxy in its fur",
         ("Planet Ring", "Nebula Cape", "Cosmic Orb")),
    40: ("Fortune Cat", "the legendary lucky cat that waves good fortune in",
         ("Gold Coin", "Red Bib with Bell", "Lucky Mallet")),
}

PART_RANK_WORD = {0: "normal (N)", 1: "rare (R)", 2: "epic (SR)"}

# plate id (= ePlate value) -> (ePlate name, item id or None, rank, suggested item name)
PLATES = {
    0: ("Air", None, 0, None),
    1: ("Circle", "12010", 0, "Round Cushion"),
    2: ("Square", "12020", 0, "Square Board"),
    3: ("Fan", "12030", 0, "Fan Shelf"),
    4: ("Hammock", "12040", 1, "Hammock"),
    5: ("Cage_Square", "12050", 1, "Square Cage"),
    6: ("Cage_Circle", "12060", 1, "Round Cage"),
    7: ("Pipe", "12070", 1, "Play Tube"),
    8: ("Nest", "12080", 2, "Cosy Nest"),
    9: ("Swing", "12090", 2, "Swing Seat"),
}

# colour key -> (HexPlate, HexPillar, rank, suggested item name); table order
# gives the item ids 13010, 13020, ...
COLORS = [
    ("default", "FFFFFFFF", "FFFFFFFF", 0, "Natural Wood"),
    ("peach", "FFC8A8FF", "FFE4D4FF", 0, "Peach"),
    ("mint", "B8F0D0FF", "DDF7E8FF", 0, "Mint"),
    ("sky", "A8D8FFFF", "D6ECFFFF", 0, "Sky Blue"),
    ("lemon", "FFF0A0FF", "FFF8D0FF", 0, "Lemon"),
    ("lilac", "D8B8FFFF", "ECDCFFFF", 0, "Lilac"),
    ("cherry", "FF8FA8FF", "FFC7D4FF", 1, "Cherry Blossom"),
    ("ocean", "6FB7E8FF", "B7DBF3FF", 1, "Ocean"),
    ("forest", "8FCB8FFF", "C7E5C7FF", 1, "Forest"),
    ("gold", "FFD24DFF", "FFE9A6FF", 2, "Shining Gold"),
]

# background item id -> (sprite name, rank, suggested item name)
BACKGROUNDS = {
    "14010": ("background_1", 0, "Cosy Living Room"),
    "14020": ("background_2", 0, "Sunny Garden"),
    "14030": ("background_3", 0, "Warm Kitchen"),
    "14040": ("background_4", 1, "Starry Night"),
    "14050": ("background_5", 2, "Candy Land"),
}

# achievement type -> (eAchievementType name, suggested title, info text meaning with {0})
ACHIEVEMENT_TYPES = {
    1: ("ClickCloneBox", "Busy Paws", "Tap the box machine {0} times"),
    2: ("TypesOfCats", "Cat Collector", "Discover {0} kinds of cats"),
    3: ("KindsOfNProps", "Trinket Hunter", "Collect {0} different normal (N) items from the gacha"),
    4: ("KindsOfRProps", "Treasure Hunter", "Collect {0} different rare (R) items from the gacha"),
    5: ("KindsOfSRProps", "Legend Hunter", "Collect {0} different epic (SR) items from the gacha"),
    6: ("UpgradeNProps", "Polisher", "Upgrade normal (N) items {0} times (from level 2 up)"),
    7: ("UpgradeRProps", "Craftsman", "Upgrade rare (R) items {0} times (from level 2 up)"),
    8: ("UpgradeSRProps", "Master Smith", "Upgrade epic (SR) items {0} times (from level 2 up)"),
    9: ("BuyCatTimes", "Big Spender", "Buy {0} cats in the shop"),
    10: ("OpenBoxTimes", "Box Opener", "Open {0} boxes"),
    11: ("MergeTimes", "Merge Master", "Merge cats {0} times"),
}

# gacha machine id -> (suggested name, meaning)
MACHINES = {
    "Gem_Machine1": ("Gem Gacha", "one gacha draw paid with gems"),
    "Gem_Machine10": ("Gem Gacha x10", "ten gacha draws paid with gems"),
    "Gem_Machine10Bonus": ("Bonus Draw", "the extra eleventh draw after ten gem draws"),
    "Free_Machine": ("Free Gacha", "the free draw (and the draw for watching an advert)"),
    "Epic_Machine": ("Epic Gacha", "a draw from the epic machine (daily reward, starter pack)"),
}
