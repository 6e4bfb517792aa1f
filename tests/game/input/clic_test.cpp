/*
 * Plays the player's moves by clicks, arrow keys and typed text, and checks that they obey the
 * same rules as a drag. Commencer sets up a position, ClicCase or ToucheDamier then feeds the
 * form, and the tests read back the board, the turn flag, the message boxes and the sounds.
 * Squares are indices of ten per row, so 63 is row 6, column 3. One form serves a whole test, so
 * the loops set up the position again for each case.
 */
#include "game/input/saisie.h"

namespace {

const std::string Rappel = "Vous êtes obligé(e) de sauter !\nRegardez bien le jeu...";

// The man on 63 must take 52 then 32 (landing on 41, then 23); the man on 67 has nothing to
// take.
const Cases Rafle = {
    {63, PionJoueur}, {67, PionJoueur}, {52, PionOrdi}, {32, PionOrdi}, {5, PionOrdi}};

// Adds a shorthand for clicks to the common fixture. Cliquer checks nothing between clicks, so a
// test can stop halfway through a move and look at the piece still in hand.
class Clic : public Saisie {
protected:
    void Cliquer(std::initializer_list<int> cases) {
        for (int carre : cases) jeu.ClicCase(carre);
    }
};

// One row of the click table. The sounds must match exactly, order included, while the board is
// compared only on the squares listed in apres.
struct Clics {
    const char* raison;
    Cases pieces;
    std::vector<int> cases;
    bool jouee;
    bool rappel;
    std::vector<std::string> sons;
    Cases apres;
};

// Lifting a piece is silent and each landing or return sounds one "Ping", so the capture 63, 41,
// 23 gives two. In the row that starts on the empty 54, that click is ignored and the next one
// lifts the man, which is why 63 ends as CaseQuittee with no sound.
TEST_F(Clic, UnClicPrendLaPieceEtUnAutreLaJoueAvecLesReglesDuGlisser) {
    const Clics clics[] = {
        {"a step forward",
         {{63, PionJoueur}},
         {63, 54},
         true,
         false,
         {"Ping"},
         {{54, PionJoueur}, {63, CaseQuittee}}},
        {"the same piece clicked again goes back",
         {{63, PionJoueur}},
         {63, 63},
         false,
         false,
         {"Ping"},
         {{63, PionJoueur}}},
        {"a step backwards goes back",
         {{63, PionJoueur}},
         {63, 72},
         false,
         false,
         {"Ping"},
         {{63, PionJoueur}, {72, Vide}}},
        {"a light square goes back",
         {{63, PionJoueur}},
         {63, 53},
         false,
         false,
         {"Ping"},
         {{63, PionJoueur}}},
        // As the drag's second press does, taking the man again on 41 wipes the mark of 63.
        {"a capture of two, a click a landing",
         Rafle,
         {63, 41, 23},
         true,
         false,
         {"Ping", "Ping"},
         {{23, PionJoueur}, {52, Vide}, {32, Vide}, {41, CaseQuittee}, {63, Vide}}},
        {"a piece that cannot take, while one must, is not taken",
         Rafle,
         {67, 56},
         false,
         false,
         {},
         {{67, PionJoueur}, {56, Vide}}},
        {"a step of the piece that must take: the reminder",
         Rafle,
         {63, 54},
         false,
         true,
         {"Coucou", "Ping"},
         {{63, PionJoueur}, {54, Vide}}},
        {"an empty square takes nothing",
         {{63, PionJoueur}},
         {54, 63},
         false,
         false,
         {},
         {{63, CaseQuittee}}},
        {"nor does the computer's piece",
         {{63, PionJoueur}, {5, PionOrdi}},
         {5, 14},
         false,
         false,
         {},
         {{5, PionOrdi}, {14, Vide}}},
    };
    for (const Clics& c : clics) {
        SCOPED_TRACE(c.raison);
        Commencer(c.pieces);
        // Cleared before the clicks, so that a turn handed over in the previous row cannot be
        // taken for this one's.
        jeu.MainPassee = false;
        for (int carre : c.cases) jeu.ClicCase(carre);
        EXPECT_EQ(jeu.MainPassee, c.jouee);
        EXPECT_EQ(TextesBoites(),
                  c.rappel ? std::vector<std::string>{Rappel} : std::vector<std::string>{});
        EXPECT_EQ(plateforme.sons, c.sons);
        for (auto [carre, code] : c.apres) EXPECT_EQ(jeu.Plateau[carre], code) << "case " << carre;
    }
}

// Follows the state between clicks, which the table above sees only at the end of a move.
TEST_F(Clic, LaPieceResteEnMainEntreLesClicsEtAuMilieuDUneRafle) {
    Commencer(Rafle);
    Cliquer({63});
    EXPECT_TRUE(jeu.PieceLevee);
    EXPECT_TRUE(jeu.EnGlissement);
    // While its piece is in hand the square reads CaseQuittee, neither the man nor Vide.
    EXPECT_EQ(jeu.Plateau[63], CaseQuittee);
    Cliquer({41});
    EXPECT_EQ(jeu.PanelMessage.Caption, "Vous pouvez sauter de nouveau !");
    EXPECT_TRUE(jeu.PieceLevee) << "the man that must take again stays in hand";
    // The start square follows the landing, so the next jump is counted from 41 and not from 63.
    EXPECT_EQ(jeu.CaseDepart, 41);
    // The man taken on 52 is counted at once, before the capture is finished.
    EXPECT_EQ(jeu.TasOrdi, 1);
}

// Mixes the two ways of moving: a man lifted by a click, then a mouse press on another one. The
// first must return to its square before the second leaves its own, or a piece would be lost.
TEST_F(Clic, UnAppuiSurUneAutrePieceReposeCelleQuiEtaitEnMain) {
    Commencer({{63, PionJoueur}, {65, PionJoueur}});
    Cliquer({63});
    // The middle of square 65 (column 5, row 6). Moving the mouse there brings up the piece's
    // picture, which is what receives the press below.
    jeu.ImageDessinMouseMove(5 * T() + T() / 2, 6 * T() + T() / 2);
    ASSERT_TRUE(jeu.ImagePionB.Visible);
    jeu.ImagePionBMouseDown(jeu.ImagePionB, 10, 10);
    EXPECT_EQ(jeu.Plateau[63], PionJoueur);
    EXPECT_EQ(jeu.Plateau[65], CaseQuittee);
    // A piece lifted by a click sets both flags; one held by the mouse button sets only
    // EnGlissement.
    EXPECT_FALSE(jeu.PieceLevee);
    EXPECT_TRUE(jeu.EnGlissement);
}

// The squares marked are those where the drag of the same piece is played: every drop on the
// board tried, at the classic levels and at the expert one.
TEST_F(Clic, LesCoupsPossiblesSontCeuxQueLeGlisserAccepte) {
    struct Cas {
        const char* raison;
        Cases pieces;
        int origine;
    } cas[] = {
        {"a man's two steps", {{63, PionJoueur}, {5, PionOrdi}}, 63},
        {"a man at the edge", {{69, PionJoueur}, {5, PionOrdi}}, 69},
        {"a man must take, backwards too",
         {{63, PionJoueur}, {72, PionOrdi}, {52, PionOrdi}, {5, PionOrdi}},
         63},
        {"a king's diagonals, to the edges", {{63, DameJoueur}, {5, PionOrdi}}, 63},
        {"a king takes and lands beyond, any free square",
         {{63, DameJoueur}, {41, PionOrdi}, {5, PionOrdi}},
         63},
        {"a king blocked by two pieces and by its own",
         {{63, DameJoueur}, {52, PionOrdi}, {41, PionOrdi}, {74, PionJoueur}, {5, PionOrdi}},
         63},
        {"the piece of a capture of two", Rafle, 63},
    };
    for (int niveau : {1, 4}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << c.raison << ", niveau " << niveau);
            // Set before Commencer, because the captures it prepares depend on the level.
            jeu.Niveau = static_cast<std::uint8_t>(niveau);
            Commencer(c.pieces);
            jeu.ClicCase(c.origine);
            ASSERT_TRUE(jeu.PieceLevee);
            // Kept as a copy, since the same form replays the position for each square below.
            const auto marquees = jeu.CoupsPossibles;
            // Runs over the whole board, light squares and the origin included, so a square marked
            // by mistake fails as surely as one left out.
            for (int arrivee = 0; arrivee < NbCases; ++arrivee) {
                Commencer(c.pieces);
                // The first jump of a longer capture counts as a playable drop: with Rafle, 63 to
                // 41 leaves RaflePion at 41 and the turn still with the player.
                const bool jouee = GlisserPiece(jeu, c.origine, arrivee) == Glisse::Jouee ||
                                   jeu.RaflePion != 0 || jeu.RafleDame != 0;
                EXPECT_EQ(marquees[static_cast<std::size_t>(arrivee)], jouee) << "case " << arrivee;
            }
        }
    }
}

// A run of keys and the board index where the frame must end; index 63 is the square that players
// number 32.
struct Touches {
    const char* raison;
    std::vector<TTouche> touches;
    int focus;
};

TEST_F(Clic, LesFlechesMenentLeCadreSurLesCasesFoncees) {
    using enum TTouche;
    const Touches touches[] = {
        {"the first key shows the frame on 32", {Droite}, 63},
        {"right: the next dark square of the row", {Droite, Droite}, 65},
        {"up: the square of the same rank above", {Droite, Haut}, 52},
        {"down and up again", {Droite, Bas, Haut}, 63},
        {"held at the left edge", {Droite, Gauche, Gauche, Gauche}, 61},
        {"held at the top", std::vector<TTouche>(12, Haut), 3},
        {"held at the bottom", {Bas, Bas, Bas, Bas, Bas, Bas}, 92},
    };
    for (const Touches& t : touches) {
        SCOPED_TRACE(t.raison);
        Commencer({{63, PionJoueur}, {5, PionOrdi}});
        // With no square framed yet, the first key only shows the frame on 63, whatever its
        // direction. Six presses of Bas therefore give 63, 72, 83, 92, and the last two change
        // nothing.
        jeu.CaseFocus = HorsDamier;
        for (TTouche touche : t.touches) jeu.ToucheDamier(touche);
        EXPECT_EQ(jeu.CaseFocus, t.focus);
        EXPECT_TRUE(jeu.ShapeFocus.Visible);
        // The column is the units digit and the row the tens digit, each shifted by the panel's
        // margin of 6: 52 lies at 2 * T() + 6, 5 * T() + 6.
        EXPECT_EQ(jeu.ShapeFocus.Left, t.focus % 10 * T() + 6);
        EXPECT_EQ(jeu.ShapeFocus.Top, t.focus / 10 * T() + 6);
    }
}

TEST_F(Clic, EspacePrendEtPoseEchapRepose) {
    using enum TTouche;
    Commencer({{63, PionJoueur}, {5, PionOrdi}});
    for (TTouche touche : {Droite, Espace, Echap}) jeu.ToucheDamier(touche);
    EXPECT_FALSE(jeu.PieceLevee);
    EXPECT_EQ(jeu.Plateau[63], PionJoueur);
    EXPECT_EQ(plateforme.sons, std::vector<std::string>{"Ping"});
    // The frame stayed on 63 through Echap, so Espace lifts the man again without another arrow
    // key. Haut then leads to 52, and Entree puts the piece down as Espace would lift it.
    for (TTouche touche : {Espace, Haut, Entree}) jeu.ToucheDamier(touche);
    EXPECT_TRUE(jeu.MainPassee);
    EXPECT_EQ(jeu.Plateau[52], PionJoueur);
}

// A typed move uses the players' numbers, while pieces and apres use board indices. The number is
// 5 * row + column / 2 + 1, so index 63 is 30 + 1 + 1 = 32 and index 54 is 28.
struct Tape {
    const char* texte;
    Cases pieces;
    bool jouee;
    bool rappel;
    const char* message; // in the hint panel afterwards
    Cases apres;
};

// Types without validating: the caller sends Entree itself, and can check the text echoed in the
// panel first.
void Taper(TFeuilleDamier& jeu, const std::string& texte) {
    for (char c : texte) jeu.ToucheDamier(TTouche::Caractere, c);
}

// A capture may name only its two ends or each landing: 32x12 and 32X21x12 both play 63, 41, 23.
// When a capture is due, a step by the man that must take also raises the warning box, whereas
// 34-30, by a man with nothing to take, only gets the message in the panel.
TEST_F(Clic, UnCoupTapeSeJoueCommeUnCoupALaSouris) {
    const Cases seul = {{63, PionJoueur}, {5, PionOrdi}};
    const Tape tapes[] = {
        {"32-28", seul, true, false, "", {{54, PionJoueur}}},
        {"32-27", seul, true, false, "", {{52, PionJoueur}}},
        {"32x12", Rafle, true, false, "", {{23, PionJoueur}, {52, Vide}, {32, Vide}}},
        {"32X21x12", Rafle, true, false, "", {{23, PionJoueur}}},
        {"32-37",
         seul,
         false,
         false,
         "« 32-37 » n'est pas un coup permis dans cette position.",
         {{63, PionJoueur}}},
        {"34-30",
         Rafle,
         false,
         false,
         "« 34-30 » ne prend rien : la prise est obligatoire.",
         {{67, PionJoueur}}},
        {"32-28",
         Rafle,
         false,
         true,
         "« 32-28 » ne prend rien : la prise est obligatoire.",
         {{63, PionJoueur}}},
        {"32-2x",
         seul,
         false,
         false,
         "« 32-2x » n'est pas un coup : tapez ses cases, par exemple 32-28 ou 28x19.",
         {}},
        {"32-51",
         seul,
         false,
         false,
         "« 32-51 » n'est pas un coup : tapez ses cases, par exemple 32-28 ou 28x19.",
         {}},
        {"32-28-23",
         seul,
         false,
         false,
         "« 32-28-23 » n'est pas un coup : tapez ses cases, par exemple 32-28 ou 28x19.",
         {}},
    };
    for (const Tape& t : tapes) {
        SCOPED_TRACE(t.texte);
        Commencer(t.pieces);
        jeu.MainPassee = false;
        Taper(jeu, t.texte);
        EXPECT_EQ(jeu.PanelHint.Caption, std::string("Votre coup : ") + t.texte);
        jeu.ToucheDamier(TTouche::Entree);
        EXPECT_EQ(jeu.MainPassee, t.jouee);
        EXPECT_EQ(TextesBoites(),
                  t.rappel ? std::vector<std::string>{Rappel} : std::vector<std::string>{});
        EXPECT_EQ(jeu.PanelHint.Caption, t.message);
        // The typed text is dropped on Entree whether the move was played or refused, so the next
        // one starts empty.
        EXPECT_TRUE(jeu.Saisie.empty());
        for (auto [carre, code] : t.apres) EXPECT_EQ(jeu.Plateau[carre], code) << "case " << carre;
    }
}

TEST_F(Clic, LaSaisieSEfface) {
    Commencer({{63, PionJoueur}, {5, PionOrdi}});
    Taper(jeu, "32-2a8");
    EXPECT_EQ(jeu.Saisie, "32-28") << "only digits, '-' and 'x' are typed";
    // Removes one character, the last; Echap below drops the whole entry without playing it.
    jeu.ToucheDamier(TTouche::Effacer);
    EXPECT_EQ(jeu.PanelHint.Caption, "Votre coup : 32-2");
    jeu.ToucheDamier(TTouche::Echap);
    EXPECT_EQ(jeu.PanelHint.Caption, "");
    EXPECT_FALSE(jeu.MainPassee);
}

} // namespace
