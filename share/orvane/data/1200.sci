Deux charges ponctuelles q1 = 2,0.10^-6 C et
q2 = -3,0.10^-6 C sont placées dans le vide, à la
distance d = 10 cm l'une de l'autre.
Constante : k = 1/(4.pi.epsilon0) = 9,0.10^9 N.m²/C².

Quelles sont la valeur et la nature (attractive ou
répulsive) de la force électrique entre elles ?



Deux plaques métalliques planes et parallèles A et B,
distantes de d = 2,0 cm, sont soumises à la tension
UAB = VA - VB = 500 V (figure ci-contre).
Un proton, de charge e = 1,60.10^-19 C, se trouve
entre les plaques ; on néglige son poids.

Quelle est la valeur de la force électrique qu'il
subit ?


Un électron se trouve entre les plaques A et B de la
figure. La plaque A (en haut) est reliée au pôle + d'un
générateur, la plaque B (en bas) à son pôle -.
On néglige le poids de l'électron.

La force électrique que subit l'électron est :




Un électron se trouve dans un champ électrostatique
uniforme de valeur E = 2,5.10^4 V/m.
Données : e = 1,60.10^-19 C ; me = 9,11.10^-31 kg ;
g = 9,81 m/s².

Que vaut le rapport F / P de la valeur de la force
électrique à celle du poids de l'électron ?



Un électron, émis sans vitesse par une cathode, est
accéléré par la tension U = 1,00.10^3 V établie entre la
cathode et l'anode ; son poids est négligeable.
Données : e = 1,60.10^-19 C ; me = 9,11.10^-31 kg.

Le travail de la force électrique vaut W = e.U. Quelle
est la vitesse de l'électron à son arrivée sur l'anode ?



Une charge ponctuelle q = 1,0.10^-8 C est placée dans
le vide ; k = 9,0.10^9 N.m²/C². Un électron est placé
en un point M situé à r = 3,0 cm de la charge.
Données : e = 1,60.10^-19 C ; me = 9,11.10^-31 kg.
On néglige son poids.

Quelle est la valeur de l'accélération de l'électron
en M ?


Deux charges ponctuelles identiques, positives, sont
placées en A et en B. Le point O est le milieu du
segment [AB] (figure ci-contre).

Le champ électrostatique total créé en O par les deux
charges est :




Dans un oscilloscope, un électron pénètre en O entre les
plaques Y, horizontales, dites de déviation verticale
(figure ci-contre). Sa vitesse v0 = 2,5.10^7 m/s est
parallèle à ces plaques, de longueur l = 6,0 cm,
distantes de d = 2,0 cm et soumises à la tension
U = 150 V. On néglige le poids de l'électron ;
e = 1,60.10^-19 C ; me = 9,11.10^-31 kg.

De combien est-il dévié verticalement à la sortie ?

La force électrique subie par une charge q placée dans
un champ électrostatique E s'écrit F = q.E.
Le champ s'exprime en volts par mètre (V/m).

Cette unité est équivalente à :





Une gouttelette d'huile chargée, de masse
m = 3,27.10^-15 kg, reste immobile entre deux plaques
horizontales où règne un champ uniforme vertical
E = 1,00.10^5 V/m (expérience de Millikan). On néglige
la poussée d'Archimède de l'air ; g = 9,81 m/s².

Quelle est la valeur absolue de la charge q de la
gouttelette ?



5,4 N ; répulsive
0,54 N ; attractive
5,4 N ; attractive
5,4.10^-4 N ; attractive






4,0.10^-15 N
8,0.10^-17 N
1,6.10^-18 N
4,0.10^-17 N






vers la plaque B
parallèle aux plaques
nulle
vers la plaque A






2,2.10^-15
4,5.10^14
environ 1
4,4.10^15






9,37.10^6 m/s
1,33.10^7 m/s
5,93.10^5 m/s
1,87.10^7 m/s






1,8.10^16 m/s²
5,3.10^14 m/s²
1,8.10^12 m/s²
9,6.10^12 m/s²






dirigé de O vers B
nul
perpendiculaire à AB
double de EA






7,6 mm
6,3 cm
3,8 mm
0,076 mm






J/C
C/N
N.m
N/C






3,21.10^-9 C
3,21.10^-19 C
1,60.10^-19 C
3,27.10^-20 C





