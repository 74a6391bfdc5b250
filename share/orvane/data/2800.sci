Dès l'Antiquité, le médecin grec Hippocrate
(Ve siècle av. J.-C.) conseillait, pour soulager
la douleur et faire baisser la fièvre, une
décoction d'écorce ou de feuilles d'un arbre
d'Europe.

De quel arbre s'agit-il ?



Au XIXe siècle, on extrait de la reine-des-prés
et du saule l'acide salicylique, représenté
ci-contre. Il soulage la douleur mais irrite
fortement l'estomac.

Quels groupes caractéristiques porte-t-il ?




En 1853, Charles Gerhardt synthétise pour la
première fois l'acide acétylsalicylique.
En 1897, Felix Hoffmann, chimiste chez Bayer,
en met au point une synthèse qui donne un produit
pur et stable.

En quelle année le médicament est-il commercialisé
sous le nom d'Aspirine ?


En 1928, Alexander Fleming remarque qu'autour
d'une moisissure tombée par hasard dans une
culture de staphylocoques, les bactéries ne se
développent plus (boîte de Pétri ci-contre).

Quelle substance découvre-t-il ainsi ?




Produite en grande quantité à partir des années
1940, la pénicilline est le premier antibiotique
largement utilisé.

Contre quoi un antibiotique est-il efficace ?





Au début du XIXe siècle, le pharmacien allemand
Sertürner isole la morphine : c'est la première
substance active extraite à l'état pur d'une
plante. Elle reste un puissant antidouleur.

De quelle plante la morphine est-elle extraite ?




En 1820, les pharmaciens français Pelletier et
Caventou isolent la quinine de l'écorce de
quinquina, arbre d'Amérique du Sud.

Contre quelle maladie la quinine a-t-elle été
utilisée pendant plus d'un siècle ?




Le paracétamol, commercialisé dans les années
1950, est aujourd'hui l'antidouleur le plus
vendu en France. Sa formule est représentée
ci-contre.

Quels groupes caractéristiques possède-t-il ?




Un comprimé contient une espèce chimique qui soigne
et d'autres espèces sans effet thérapeutique, qui
donnent sa forme au comprimé, facilitent sa prise
ou sa conservation.

Comment appelle-t-on ces espèces sans effet
thérapeutique ?



Quand le brevet d'un médicament tombe dans le
domaine public, d'autres laboratoires peuvent
fabriquer des médicaments génériques.

Un générique a nécessairement, par rapport au
médicament d'origine :





le quinquina
le saule
la digitale
l'if






carboxyle et hydroxyle
ester et hydroxyle
carboxyle et ester
amide et hydroxyle






1829
1853
1899
1928






la quinine
la morphine
le premier vaccin
la pénicilline






les virus
les bactéries
la douleur
la fièvre






du pavot (opium)
du saule
du quinquina
de la digitale






la tuberculose
la grippe
le paludisme
la variole






ester et amine
carboxyle et amine
amide et ester
amide et hydroxyle






le principe actif
les excipients
les génériques
la DCI






le même principe actif
le même nom commercial
les mêmes excipients
le même fabricant





