#include "rules/pdn.h"
#include "study/score.h"

#include <gtest/gtest.h>

namespace {

TEST(Annotation, LesScoresEnCommentaires) {
    struct Cas {
        int pourLesBlancs;
        const char* commentaire;
    } cas[] = {
        {0, "[%eval 0.00]"},
        {30, "[%eval 0.30]"},
        {-5, "[%eval -0.05]"},
        {-125, "[%eval -1.25]"},
        {1234, "[%eval 12.34]"},
        {Expert::Gain - 5, "[%eval #3]"},
        {-(Expert::Gain - 2), "[%eval #-1]"},
    };
    for (const Cas& c : cas) EXPECT_EQ(Etude::CommentaireEval(c.pourLesBlancs), c.commentaire);
}

Dames::PartiePdn Lue(const std::string& texte) {
    const auto lues = Dames::LirePdn(texte);
    EXPECT_TRUE(std::holds_alternative<std::vector<Dames::PartiePdn>>(lues));
    if (!std::holds_alternative<std::vector<Dames::PartiePdn>>(lues)) return {};
    return std::get<std::vector<Dames::PartiePdn>>(lues).front();
}

// The review goes beside what the annotator wrote: his marks and comments stay, a score of an
// earlier review gives way, the better move is proposed once, and a second review of the
// game written changes nothing more.
TEST(Annotation, LaRevueSAjouteALaPartie) {
    Dames::PartiePdn partie =
        Lue("1. 32-28 ! {bien} {[%eval 0.50]} 19-23 ? (1... 18-23 {mieux}) 2. 28x19 *");
    Etude::CoupRevu blanc;
    blanc.apres = 20;
    Etude::CoupRevu noir;
    noir.camp = Dames::Camp::Noir;
    noir.score = 10;
    noir.apres = 150;
    noir.marque = Etude::Marque::Gaffe;
    noir.meilleur = "18-23";
    Etude::CoupRevu force;
    force.apres = 140;
    Etude::AnnoterPartie(partie, {blanc, noir, force});
    EXPECT_EQ(Dames::EcrirePdn(partie),
              "\n1. 32-28 $1 {bien} {[%eval 0.20]} 1... 19-23 $2 $4 {[%eval -1.50]} (1... 18-23\n"
              "{mieux}) 2. 28x19 {[%eval 1.40]} *\n");

    noir.meilleur = "17-21";
    Etude::AnnoterPartie(partie, {blanc, noir, force});
    const std::string une = Dames::EcrirePdn(partie);
    EXPECT_NE(une.find("(1... 17-21 {[%eval -0.10]})"), std::string::npos) << une;
    Etude::AnnoterPartie(partie, {blanc, noir, force});
    EXPECT_EQ(Dames::EcrirePdn(partie), une);
}

} // namespace
