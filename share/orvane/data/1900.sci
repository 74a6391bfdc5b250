La figure représente trois interactions entre la
lumière et un atome à deux niveaux E1 < E2 (le
point noir indique le niveau occupé par l'atome,
avant et après ; les ondulations sont des photons).

Laquelle représente l'émission stimulée, processus
à la base du fonctionnement du laser ?



Un photon incident d'énergie E2 - E1 provoque la
désexcitation d'un atome du niveau E2 vers le
niveau E1 : un second photon est émis (émission
stimulée).

Le photon émis est :




Dans le milieu actif d'un laser, on note N1 et N2
les nombres d'atomes par unité de volume dans les
niveaux E1 < E2 de la transition laser. À
l'équilibre thermique, N1 est bien plus grand que
N2 et le milieu absorbe la lumière.

Pour qu'il l'amplifie, il faut une inversion de
population, c'est-à-dire :


Dans un laser, l'inversion de population ne peut
pas s'établir toute seule : il faut apporter de
l'énergie au milieu actif (décharge électrique,
lampe flash, autre laser...).

Comment appelle-t-on cet apport d'énergie ?




La figure donne le schéma de principe d'un laser :
un milieu actif, pompé, est placé entre deux
miroirs parallèles, M1 totalement réfléchissant et
M2 partiellement transparent. La lumière qui
traverse le milieu actif y est amplifiée par
émission stimulée.

Les deux miroirs servent surtout à :


Le laser à rubis fonctionne avec trois niveaux
(figure) : le pompage porte les ions chrome de E1
à E3 ; ils tombent très vite sur le niveau E2, de
longue durée de vie. La transition laser a lieu
de E2 à E1.

Données : h = 6,63.10^-34 J.s ; c = 3,00.10^8 m/s ;
1 eV = 1,60.10^-19 J.

Quelle est la longueur d'onde du laser ?
Un laser hélium-néon émet une radiation de
longueur d'onde lambda = 633 nm avec une puissance
P = 1,0 mW.

Données : h = 6,63.10^-34 J.s ; c = 3,00.10^8 m/s.

Combien de photons émet-il par seconde ?



Télémétrie laser : une brève impulsion, envoyée vers un
réflecteur déposé sur la Lune, revient sur Terre
2,56 s après son départ ; c = 3,00.10^8 m/s.
Le faisceau a un demi-angle d'ouverture alpha = 5,0 µrad
(angle petit : tan alpha = alpha) ; son diamètre au
départ est négligeable devant celui de la tache.

Quel est le diamètre de la tache lumineuse sur la Lune ?


La lumière émise par un laser a des propriétés
remarquables, qui expliquent ses nombreuses
applications (lecture des disques, chirurgie,
découpe, télémétrie...).

Laquelle de ces propriétés n'est PAS celle d'un
faisceau laser ?



Un pointeur laser de puissance P = 1,0 mW produit
un faisceau cylindrique de diamètre d = 1,0 mm.

Quelle est la puissance reçue par unité de surface
par un écran placé perpendiculairement au faisceau ?






A
B
C
jml






identique au photon incident
de même fréquence, mais de direction quelconque
de fréquence double
jml






N1 > N2
N2 > N1
N1 = N2
jml






la diffraction
l'émission spontanée
la cohérence
le pompage






disperser la lumière
fournir l'énergie nécessaire à l'amplification
multiplier ses passages
jml






552 nm
2,70 µm
1,11 µm
694 nm






3,2.10^15
3,1.10^-16
3,1.10^-19
3,2.10^12






1,9 km
7,7 km
3,8 km
3,8.10^3 km






très monochromatique
très directif
cohérent
très divergent






3,2.10^2 W/m²
1,3.10^3 W/m²
1,3 W/m²
1,3.10^-3 W/m²





