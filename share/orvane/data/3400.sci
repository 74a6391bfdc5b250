La figure ci-contre représente un amplificateur
opérationnel (AO) supposé idéal, avec son entrée
non inverseuse E+, son entrée inverseuse E- et
sa sortie S.

Que valent les intensités i+ et i- des courants
qui entrent dans l'AO par E+ et par E- ?



Un AO idéal fonctionne en régime linéaire
(montage avec une résistance de contre-réaction
reliant la sortie S à l'entrée inverseuse E-).

Que vaut alors la tension différentielle
d'entrée epsilon = V+ - V- ?




Dans le montage inverseur ci-contre, l'AO est
idéal et fonctionne en régime linéaire.
On veut obtenir Us = -1,5 V pour une tension
d'entrée Ue = 0,30 V, avec R1 = 10 kilohms.

Quelle valeur faut-il donner à R2 ?




Montage amplificateur non inverseur : Ue est
appliquée sur E+ ; une résistance R1 relie E- à
la masse et une résistance R2 relie E- à la
sortie S. AO idéal, en régime linéaire.

Données : R1 = 20 kilohms ; R2 = 10 kilohms ;
Ue = 1,5 V. Que vaut la tension de sortie Us ?



Un montage inverseur a une amplification
Us/Ue = -10 en régime linéaire. L'AO, alimenté
en +15 V / -15 V, a pour tensions de saturation
+Vsat = +14 V et -Vsat = -14 V.

On applique Ue = +2,0 V. Que vaut Us ?




Dans un montage suiveur, la sortie S de l'AO
est reliée directement à l'entrée inverseuse E-,
et la tension d'entrée Ue est appliquée sur E+.
L'AO est idéal et fonctionne en régime linéaire.

Quelle relation lie Us et Ue ?




Montage sommateur inverseur ci-contre (AO
idéal, régime linéaire).

Données : U1 = 1,0 V ; U2 = 2,0 V ;
R1 = R2 = 10 kilohms ; R = 20 kilohms.

Que vaut la tension de sortie Us ?



Un AO sans contre-réaction fonctionne en
comparateur (régime saturé, Vsat = 14 V).
On applique V+ = 5,0 V sur E+. L'entrée E- est
reliée au milieu d'un pont diviseur : deux
résistances de 10 kilohms en série entre +15 V
et la masse.

Que vaut la tension de sortie Us ?


Dans le montage dérivateur ci-contre (AO idéal,
régime linéaire) : Us = -RC × dUe/dt.
Données : R = 10 kilohms ; C = 100 nF.
La tension Ue croît régulièrement de 1,0 V en
1,0 ms (dUe/dt est constante).

Que vaut Us pendant cette croissance ?



Montage inverseur : R1 = 10 kilohms relie la
source de tension Ue à E-, et R2 = 100 kilohms
relie E- à la sortie. AO idéal en régime
linéaire : le potentiel de E- est nul.

Quelle est la résistance d'entrée Re = Ue/Ie du
montage (Ie : courant fourni par la source) ?




nulles toutes les deux
opposées et non nulles
infinies
jml






epsilon = Vsat
epsilon = 0
epsilon = -Vsat
epsilon = Us






R2 = 2,0 kilohms
R2 = 40 kilohms
R2 = 50 kilohms
R2 = 5,0 kilohms






Us = +4,50 V
Us = +0,75 V
Us = -0,75 V
Us = +2,25 V






Us = -20 V
Us = -14 V
Us = +14 V
Us = -15 V






Us = 2 Ue
Us = -Ue
Us = Ue
Us = 0 V






Us = +6,0 V
Us = -3,0 V
Us = -1,5 V
Us = -6,0 V






Us = -14 V
Us = +14 V
Us = -2,5 V
Us = 0 V






Us = +1,0 V
Us = -10 V
Us = -1,0 V
Us = -1,0 mV






10 kilohms
infinie
110 kilohms
100 kilohms





